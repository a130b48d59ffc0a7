#pragma once

#include <memory>

#include "engine/Material.h"
#include "engine/Resources.h"
#include "engine/Visual.h"

namespace engine {

/// Fills its node's rectangle with a sprite, or without one with plain colour.
class Image : public Visual {
 public:
  const Sprite* sprite = nullptr;
  /// Shown in place of the sprite while set, as by a button that is held down.
  const Sprite* overrideSprite = nullptr;
  Color color;
  std::shared_ptr<Material> material;
  /// The sprite's corners keep this size, and only what lies between them stretches.
  Vec2 borderMin;
  Vec2 borderMax;
  /// Hits count all over the rectangle, however transparent, and this far beyond it.
  bool takesHits = false;
  Vec2 hitMargin;

  void SetNativeSize();

  void Draw(const Placement& place, DrawList& list) override;
  bool IsHit(const Placement& place, Vec2 point) const override;
};

}  // namespace engine
