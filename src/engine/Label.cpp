/*
 * Turns rich text into lines of symbols and paints them glyph by glyph. The public calls all go
 * through LayOut first, which parses the text and breaks it into lines at ever smaller sizes until
 * it fits or may shrink no more. Draw then walks the stored lines with the same Advance that
 * measured them, so size_, box_, symbols_ and lines_ belong together and change only in a new
 * layout.
 */
#include "engine/Label.h"

#include "engine/Strings.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 0.95f;
// In ems.
constexpr float kCapitalHeight = 0.7f;
constexpr float kSpriteSize = 1.15f;
constexpr float kSpriteAdvance = 1.4f;

}  // namespace

std::string Label::ShownText() {
  LayOut();
  std::u32string shown;
  for (const Line& line : lines_) {
    if (&line != &lines_.front()) shown += U'\n';
    for (size_t i = line.begin; i < line.end; ++i) {
      if (!symbols_[i].sprite) shown += symbols_[i].letter;
    }
  }
  return EncodeUtf8(shown);
}

bool Label::Fits() {
  LayOut();
  return fits_;
}

void Label::Draw(const Placement& place, DrawList& list) {
  LayOut();
  const Rect area = GetNode().LocalRect();
  const float lineHeight = size_ * style.lineHeight;
  // The height left over is shared out by the alignment. A box 100 high with two lines of 30
  // leaves 40, so at align.y 0.5 the first line's middle lies 20 + 15 = 35 below the top. Text
  // that is too tall makes this negative and spills out by the same shares.
  const float spare = box_.y - lineHeight * static_cast<float>(lines_.size());
  float middle = area.max.y - spare * (1 - style.align.y) - lineHeight / 2;

  for (const Line& line : lines_) {
    Vec2 pen{area.min.x + (box_.x - line.width) * style.align.x,
             middle - size_ * kCapitalHeight / 2};
    for (size_t i = line.begin; i < line.end; ++i) {
      const Symbol& symbol = symbols_[i];
      const float advance = Advance(symbol);
      // A sprite is painted in white to keep its own colours and takes only the label's alpha. A
      // null entry paints nothing but still takes up its advance.
      if (const Sprite* sprite = symbol.sprite ? sprites[*symbol.sprite] : nullptr) {
        const Vec2 side = Vec2{size_, size_} * kSpriteSize;
        place.Paint(list, Patch{sprite->picture, sprite->region},
                    Rect::Around({pen.x + side.x / 2, middle}, side), kWhite.WithAlpha(color.a));
      } else if (!symbol.sprite && symbol.letter != U' ') {
        place.Paint(list, Glyph{style.font, symbol.letter}, {pen, pen + Vec2{advance, size_}},
                    symbol.color.value_or(color).WithAlpha(color.a));
      }
      pen.x += advance;
    }
    middle -= lineHeight;
  }
}

void Label::LayOut() {
  const Vec2 box = GetNode().LocalRect().Size();
  // Comparing the number of sprites is enough, since each sprite has the same advance and Draw
  // looks up the current one. The label's colour is left out for the same reason: it moves
  // nothing.
  const bool unchanged =
      text == laidText_ && style == laidStyle_ && sprites.size() == laidSpriteCount_ && box == box_;
  // Without a font there are no letter widths to measure, so nothing is recorded and the previous
  // layout stays.
  if (!style.font || unchanged) return;
  laidText_ = text;
  laidStyle_ = style;
  laidSpriteCount_ = sprites.size();
  box_ = box;
  symbols_ = ParseRichText(text, sprites.size());

  size_ = style.size;
  fits_ = BreakLines();
  while (!fits_ && style.smallestSize > 0 && size_ > style.smallestSize) {
    // The lower bound makes the last try exactly the smallest size, which also ends the loop: from
    // 40 with a smallest size of 37 the tries are 40, 38 and 37.
    size_ = std::max(size_ * kShrinkStep, style.smallestSize);
    fits_ = BreakLines();
  }
}

bool Label::BreakLines() {
  lines_.clear();
  bool fits = true;
  // Going on while next equals the symbol count gives empty text one empty line, and gives text
  // that ends in a line break an empty last line.
  for (size_t next = 0; next <= symbols_.size();) {
    Line line{next, next, 0};
    std::optional<Line> upToSpace;
    bool full = false;
    for (; line.end < symbols_.size() && symbols_[line.end].letter != U'\n'; ++line.end) {
      const Symbol& symbol = symbols_[line.end];
      // Remembers the line as it was before the space, so that going back to it also restores the
      // width without the space.
      if (symbol.letter == U' ' && style.wrap == TextStyle::Wrap::kAtSpaces) upToSpace = line;
      const float width = line.width + Advance(symbol);
      // A line takes at least one symbol, however narrow the box. Without that, next would never
      // move on and the loop would not end.
      full = width > box_.x && style.wrap != TextStyle::Wrap::kNever && line.end > line.begin;
      if (full) break;
      line.width = width;
    }

    const bool midWord = full && !upToSpace;
    if (full && upToSpace) line = *upToSpace;
    // A word broken under kAtSpaces counts as not fitting, so LayOut tries smaller sizes before it
    // settles for the break. The width test catches unwrapped lines and single symbols wider than
    // the box.
    fits &= line.width <= box_.x && !(midWord && style.wrap == TextStyle::Wrap::kAtSpaces);
    lines_.push_back(line);
    // The space or line break that ended the line belongs to neither line.
    next = midWord ? line.end : line.end + 1;
  }
  return fits && static_cast<float>(lines_.size()) * size_ * style.lineHeight <= box_.y;
}

float Label::Advance(const Symbol& symbol) const {
  return size_ * (symbol.sprite ? kSpriteAdvance : style.font->Advance(symbol.letter));
}

}  // namespace engine
