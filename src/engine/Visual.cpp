/*
 * Walks the active part of each canvas depth first and gives each active visual to a callback with
 * its placement, which is how the draw list gets filled back to front. Placements go down the tree
 * by value, so what one node's visuals narrow reaches its later visuals and its children but not
 * its siblings. A dragged node that rises is left out in its turn and walked last.
 */
#include "engine/Visual.h"

#include "engine/World.h"

namespace engine {
namespace {

struct Walk {
  const std::function<void(Visual&, const Placement&)>& visit;
  /// The node to put off until the end of its canvas, and its parent's placement once met.
  const Node* risen;
  std::optional<Placement> risenFrom = {};

  void Enter(const Node& node, Placement place) {
    place.toWorld = node.ToWorld(place.toWorld);
    for (const auto& component : node.Components()) {
      auto* visual = dynamic_cast<Visual*>(component.get());
      if (!visual || !visual->IsActive()) continue;
      visual->Restrict(place);
      visit(*visual, place);
    }
    for (const auto& child : node.Children()) {
      if (!child->IsActiveInTree()) continue;
      if (child.get() == risen) {
        // Saved after this node's visuals have restricted it, so the risen child keeps its
        // parent's clip and alpha.
        risenFrom = place;
      } else {
        Enter(*child, place);
      }
    }
  }
};

}  // namespace

void Placement::Paint(DrawList& list, const Quad::Content& content, const Rect& area,
                      Color color) const {
  const Rect onScreen = toWorld.Apply(area);
  color.a *= alpha;
  if (color.a > 0 && onScreen.Overlaps(clip))
    list.quads.push_back({content, onScreen, clip, color});
}

void VisitVisuals(World& world, const std::function<void(Visual&, const Placement&)>& visit) {
  const Node* dragged = world.GetPointer().Dragged();
  const Placement screen{.toWorld{}, .clip = world.Root().LocalRect()};
  for (const auto& canvas : world.Root().Children()) {
    if (!canvas->IsActiveInTree()) continue;
    Walk walk{visit, dragged && dragged->risesWhileDragged ? dragged : nullptr};
    walk.Enter(*canvas, screen);
    // Nothing was put off if the dragged node lies in another canvas or under an inactive node.
    if (walk.risenFrom) walk.Enter(*walk.risen, *walk.risenFrom);
  }
}

void DrawWorld(World& world, DrawList& list) {
  list.screenSize = world.Root().size;
  list.quads.clear();
  list.blurredQuads = 0;
  list.blurWeight = 0;
  VisitVisuals(world,
               [&list](Visual& visual, const Placement& place) { visual.Draw(place, list); });
}

}  // namespace engine
