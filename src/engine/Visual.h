#pragma once

#include <functional>

#include "engine/DrawList.h"
#include "engine/Node.h"

namespace engine {

/// Where a node is on the screen, and what the masks and groups around it have left of it.
struct Placement {
  Transform toWorld;
  Rect clip;
  float alpha = 1;
  bool takesHits = true;

  /// Adds a quad whose area is given in the node's own space, unless nothing of it would show.
  void Paint(DrawList& list, const Quad::Content& content, const Rect& area, Color color) const;
};

/// A component that has a say in what is seen and hit.
class Visual : public Component {
 public:
  /// Narrows the placement for this node's later visuals and for its children.
  virtual void Restrict(Placement&) const {}
  virtual void Draw(const Placement&, DrawList&) {}
  virtual bool IsHit(const Placement&, Vec2 /*point*/) const { return false; }
};

/// Visits the active visuals back to front.
void VisitVisuals(World& world, const std::function<void(Visual&, const Placement&)>& visit);

/// Refills `list` with the world as it looks now.
void DrawWorld(World& world, DrawList& list);

}  // namespace engine
