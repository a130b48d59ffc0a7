/*
 * Paints a rectangle as one plain fill or as up to nine patches of a sprite, and tests points
 * against the same rectangle. Drawing cuts the node's area and the sprite's region along matching
 * lines, and stretches each cell of the sprite over the same cell of the area. With both borders
 * zero only the middle cell has any size, so the whole sprite goes out as a single patch.
 */
#include "engine/Image.h"

#include <array>

namespace engine {

void Image::SetNativeSize() {
  if (sprite) GetNode().size = sprite->region.Size();
}

void Image::Draw(const Placement& place, DrawList& list) {
  const Rect area = GetNode().LocalRect();
  const Color tint = material ? color * material->Tint() : color;
  const Sprite* shown = overrideSprite ? overrideSprite : sprite;
  if (!shown) {
    place.Paint(list, Fill{}, area, tint);
    return;
  }

  // The lines that cut the area and the sprite into nine. The sprite's y axis points down.
  const Rect& region = shown->region;
  const std::array to{area.min, area.min + borderMin, area.max - borderMax, area.max};
  const std::array fromX{region.min.x, region.min.x + borderMin.x, region.max.x - borderMax.x,
                         region.max.x};
  // Runs from the largest y down, because row 0 is the bottom of the area. A region from y 0 to 30
  // with borders of 10 gives 30, 20, 10, 0.
  const std::array fromY{region.max.y, region.max.y - borderMin.y, region.min.y + borderMax.y,
                         region.min.y};
  const bool sliced = borderMin != Vec2{} || borderMax != Vec2{};
  const auto density = sliced ? std::optional(place.toWorld.scale.x) : std::nullopt;
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      const Rect slice{{to[column].x, to[row].y}, {to[column + 1].x, to[row + 1].y}};
      // Drops the empty cells of a missing border, and the middle of an area too small for its
      // borders: at width 100 with borders of 60 it would run from 60 to 40.
      if (slice.Size().x <= 0 || slice.Size().y <= 0) continue;
      const Rect source{{fromX[column], fromY[row + 1]}, {fromX[column + 1], fromY[row]}};
      place.Paint(list, Patch{shown->picture, source, density}, slice, tint);
    }
  }
}

bool Image::IsHit(const Placement& place, Vec2 point) const {
  return takesHits && place.takesHits && place.clip.Contains(point) &&
         place.toWorld.Apply(GetNode().LocalRect().Grown(hitMargin)).Contains(point);
}

}  // namespace engine
