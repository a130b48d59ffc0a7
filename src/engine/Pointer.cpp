/*
 * Turns pointer input into presses, drags and clicks for the components under the pointer. Press
 * chooses one node for presses and one for drags, and gesture_ holds both until Finish takes it
 * away. Move begins a drag once the pointer has gone far enough, and Finish sends the release and
 * then either the drag's end or a click. Handlers may end the gesture while they run, so gesture_
 * is checked again or emptied around the calls.
 */
#include "engine/Pointer.h"

#include "engine/Visual.h"
#include "engine/World.h"

namespace engine {
namespace {

// Both as fractions of the screen's width.
constexpr float kDragThreshold = 0.004f;
// Larger than the drag threshold, so it matters where no drag began. On a screen 1280 wide a drag
// begins at about 5 pixels, while a tap may wander up to 32.
constexpr float kTapWobble = 0.025f;

template <class Handler>
Node* NearestHandler(Node* node) {
  for (; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      if (component->IsActive() && dynamic_cast<Handler*>(component.get())) return node;
    }
  }
  return nullptr;
}

// Goes by index and reads the count afresh, since a handler may add components to the node. The
// arguments are passed as lvalues so that a handler can answer through them, as OnDragBegin does
// with cancelDrag. A null node is allowed and gets nothing.
template <class Handler, class... Params, class... Args>
void Send(const Node* node, void (Handler::*event)(Params...), Args&... args) {
  for (size_t i = 0; node && i < node->Components().size(); ++i) {
    Component& component = *node->Components()[i];
    auto* handler = dynamic_cast<Handler*>(&component);
    if (handler && component.IsActive()) (handler->*event)(args...);
  }
}

}  // namespace

void Pointer::Process(std::span<const PointerInput> input) {
  wentDown_ = false;
  for (const auto& [kind, position] : input) {
    switch (kind) {
      case PointerInput::Kind::kDown:
        // A second press without a release in between ends the first gesture without a click.
        Cancel();
        Press(position);
        break;
      case PointerInput::Kind::kMove:
        Move(position);
        break;
      case PointerInput::Kind::kUp:
        // The release may come at a new position, so the drag gets this last stretch before it
        // ends.
        Move(position);
        Finish(true);
        break;
      case PointerInput::Kind::kCancel:
        Cancel();
        break;
    }
  }
}

void Pointer::Press(Vec2 point) {
  position_ = point;
  wentDown_ = true;
  Node* hit = FrontMost(point);
  // The two are sought separately, so a button inside a draggable list can take the press while
  // the list takes the drag.
  gesture_ = {point, NearestHandler<PressHandler>(hit), NearestHandler<DragHandler>(hit)};
  const PointerEvent event{point};
  Send(gesture_->presses, &PressHandler::OnPress, event);
}

void Pointer::Move(Vec2 point) {
  Vec2 previous = std::exchange(position_, point);
  if (!gesture_ || !gesture_->drags || point == previous) return;

  // Kept apart from gesture_, which a handler may clear during the calls below.
  const Ref<Node> target = gesture_->drags;
  if (!gesture_->dragging) {
    if (Distance(point, gesture_->start) < kDragThreshold * world_.Root().size.x) return;
    // The first OnDrag covers the whole way from the press, so the distance spent on reaching the
    // threshold is not lost.
    previous = gesture_->start;
    PointerEvent begin{previous};
    Send(target, &DragHandler::OnDragBegin, begin);
    if (!gesture_) return;
    if (begin.cancelDrag) {
      // Only the drag is given up. The gesture goes on and can still end in a click.
      gesture_->drags = nullptr;
      return;
    }
    gesture_->dragging = true;
  }
  const PointerEvent event{point, point - previous};
  Send(target, &DragHandler::OnDrag, event);
}

void Pointer::Finish(bool mayClick) {
  if (!gesture_) return;
  // Emptied before anything is sent, so a handler that cancels the pointer finds no gesture and
  // causes no second release.
  const Gesture gesture = *std::exchange(gesture_, std::nullopt);

  Send(gesture.presses, &PressHandler::OnRelease);
  if (gesture.dragging) {
    const PointerEvent event{position_};
    Send(gesture.drags, &DragHandler::OnDragEnd, event);
  } else if (mayClick && gesture.presses) {
    // Within the wobble the starting point is looked up instead of the release, so a tap that
    // slips off the edge of a button still clicks it.
    const bool wobbled = Distance(position_, gesture.start) < kTapWobble * world_.Root().size.x;
    // Looking again means that a screen which opened in mid-press shields what lies beneath it.
    Node* under = NearestHandler<PressHandler>(FrontMost(wobbled ? gesture.start : position_));
    if (under == gesture.presses) Send(under, &PressHandler::OnClick);
  }
}

std::vector<Node*> Pointer::RayCast(Vec2 point) const {
  std::vector<Node*> hits;
  VisitVisuals(world_, [&](Visual& visual, const Placement& place) {
    if (visual.IsHit(place, point)) hits.push_back(&visual.GetNode());
  });
  // Visuals are visited from back to front, so reversing puts the front one first, where FrontMost
  // takes it.
  std::ranges::reverse(hits);
  return hits;
}

Node* Pointer::FrontMost(Vec2 point) const {
  const std::vector<Node*> hits = RayCast(point);
  return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine
