#pragma once

#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/RichText.h"
#include "engine/Visual.h"

namespace engine {

struct TextStyle {
  enum class Wrap { kNever, kAtSpaces, kAnywhere };

  Font* font = nullptr;
  float size = 40;
  /// Text that does not fit its rectangle shrinks, but not below this. 0 keeps the size.
  float smallestSize = 0;
  /// In ems.
  float lineHeight = 1.2f;
  Wrap wrap = Wrap::kNever;
  /// Where the text sits in its rectangle, from (0, 0) at the bottom left to (1, 1).
  Vec2 align{0.5f, 0.5f};

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// Rich text in its node's rectangle. It is laid out again only when something has changed.
class Label : public Visual {
 public:
  std::string text;
  TextStyle style;
  Color color;
  /// What `<sprite index=n>` shows.
  std::vector<const Sprite*> sprites;

  /// The text as a reader sees it: no tags or sprites, and a line break wherever a line ends.
  std::string ShownText();
  /// False if the text spills out of the rectangle, or a word had to be broken.
  bool Fits();

  void Draw(const Placement& place, DrawList& list) override;

 private:
  struct Line {
    size_t begin;
    size_t end;
    float width;
  };

  void LayOut();
  /// Breaks the symbols into lines at the size being tried, and says whether they fit.
  bool BreakLines();
  float Advance(const Symbol& symbol) const;

  std::string laidText_;
  TextStyle laidStyle_;
  size_t laidSpriteCount_ = 0;
  Vec2 box_;
  std::vector<Symbol> symbols_;
  std::vector<Line> lines_;
  float size_ = 0;
  bool fits_ = true;
};

}  // namespace engine
