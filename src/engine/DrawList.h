#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Font;
struct Picture;

/// A rectangle of plain colour.
struct Fill {
  friend bool operator==(Fill, Fill) = default;
};

/// A region of a picture, in the picture's units with y down.
struct Patch {
  const Picture* picture;
  Rect region;
  /// Screen pixels per unit, for slices that must all be equally sharp however each is stretched.
  std::optional<float> density = {};
  friend bool operator==(const Patch&, const Patch&) = default;
};

/// A letter. Its quad starts at the pen position on the baseline and is one em high.
struct Glyph {
  Font* font;
  char32_t letter;
  friend bool operator==(const Glyph&, const Glyph&) = default;
};

struct Quad {
  using Content = std::variant<Fill, Patch, Glyph>;

  Content content;
  Rect area;
  Rect clip;
  Color color;
  friend bool operator==(const Quad&, const Quad&) = default;
};

/// One frame, back to front, in screen pixels. Two equal lists look the same.
struct DrawList {
  Vec2 screenSize;
  std::vector<Quad> quads;
  /// How many of the first quads are blurred, and how strongly, from 0 to 1.
  size_t blurredQuads = 0;
  float blurWeight = 0;
  friend bool operator==(const DrawList&, const DrawList&) = default;
};

}  // namespace engine
