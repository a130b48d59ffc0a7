#pragma once

#include "engine/Node.h"

namespace engine {

/// A box that travels with its node. A trigger's node hears of every other box that it overlaps.
class BoxCollider : public Component {
 public:
  Vec2 size;
  /// From the node's pivot to the centre of the box.
  Vec2 offset;
  bool isTrigger = false;

  Rect WorldBox() const { return GetNode().ToWorld().Apply(Rect::Around(offset, size)); }
  bool Touches(const BoxCollider& other) const {
    return &other != this && IsActive() && other.IsActive() &&
           WorldBox().Overlaps(other.WorldBox());
  }
};

}  // namespace engine
