#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

/// One letter or inline sprite of a text.
struct Symbol {
  char32_t letter = 0;
  /// The position in the label's sprites, for a symbol that is not a letter.
  std::optional<size_t> sprite;
  /// Set inside a colour tag.
  std::optional<Color> color;
};

/// Reads `<color=name>`, `</color>` and `<sprite index=n>` for n below `spriteCount`. The names are
/// green, red, yellow and grey. Anything else, a malformed tag included, is plain text.
std::vector<Symbol> ParseRichText(std::string_view text, size_t spriteCount);

}  // namespace engine
