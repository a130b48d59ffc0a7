/*
 * Cuts a text into symbols from front to back. At an opening bracket the parser is offered
 * everything up to the next closing one; if it declines, the bracket counts as a letter and
 * reading goes on right behind it. Open colours form a stack, whose top colours each symbol added.
 */
#include "engine/RichText.h"

#include <array>
#include <utility>

#include "engine/Strings.h"

namespace engine {
namespace {

constexpr std::array<std::pair<std::u32string_view, Color>, 4> kColorTags{{
    {U"<color=green>", Color::Hex(0x7df08c)},
    {U"<color=red>", Color::Hex(0xff7d78)},
    {U"<color=yellow>", Color::Hex(0xffd95e)},
    {U"<color=grey>", Color::Hex(0x9c9aab)},
}};
constexpr std::u32string_view kColorEnd = U"</color>";
constexpr std::u32string_view kSpriteStart = U"<sprite index=";

struct Parser {
  size_t spriteCount;
  std::vector<Symbol> symbols = {};
  std::vector<Color> colors = {};

  void Add(char32_t letter, std::optional<size_t> sprite = {}) {
    symbols.push_back({letter, sprite, {}});
    // With green nested in red, letters after the first end tag are red again.
    if (!colors.empty()) symbols.back().color = colors.back();
  }

  /// False if this is no tag that we know.
  bool Obey(std::u32string_view tag) {
    for (const auto& [name, color] : kColorTags) {
      if (tag != name) continue;
      colors.push_back(color);
      return true;
    }
    // An end tag without an open colour vanishes from the text as well.
    if (tag == kColorEnd) {
      if (!colors.empty()) colors.pop_back();
      return true;
    }
    if (!tag.starts_with(kSpriteStart)) return false;
    tag.remove_prefix(kSpriteStart.size());
    // The caller's tag includes its closing bracket; without it just the number is left.
    tag.remove_suffix(1);
    const std::optional<int> index = ParseInt(EncodeUtf8(tag));
    // With three sprites, 0 to 2 pass; 3 or -1 leaves the tag as visible text.
    if (!index || *index < 0 || std::cmp_greater_equal(*index, spriteCount)) return false;
    Add(0, *index);
    return true;
  }
};

}  // namespace

std::vector<Symbol> ParseRichText(std::string_view text, size_t spriteCount) {
  const std::u32string letters = DecodeUtf8(text);
  Parser parser{spriteCount};
  for (std::u32string_view rest = letters; !rest.empty();) {
    const size_t close = rest.starts_with(U'<') ? rest.find(U'>') : std::u32string_view::npos;
    if (close != std::u32string_view::npos && parser.Obey(rest.substr(0, close + 1))) {
      rest.remove_prefix(close + 1);
    } else {
      // Only one letter is taken, so a known tag right behind a stray opening bracket is still
      // obeyed.
      parser.Add(rest.front());
      rest.remove_prefix(1);
    }
  }
  return std::move(parser.symbols);
}

}  // namespace engine
