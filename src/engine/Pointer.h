#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/Node.h"

namespace engine {

/// What a back end reports of the one pointer: the mouse or the first finger.
struct PointerInput {
  enum class Kind { kDown, kMove, kUp, kCancel };
  Kind kind;
  /// On the screen. A cancellation has none.
  Vec2 position = {};
};

struct PointerEvent {
  /// At a drag's begin, where the pointer went down.
  Vec2 position;
  /// The movement since the last drag event.
  Vec2 delta = {};
  /// Set by a drag begin to refuse the gesture: no drag or drag end follows.
  bool cancelDrag = false;
};

/// For components that answer presses on their node or on anything below it.
class PressHandler {
 public:
  virtual void OnPress(const PointerEvent&) {}
  /// After every press, however it ends.
  virtual void OnRelease() {}
  /// After a release on or close to what was pressed.
  virtual void OnClick() {}

 protected:
  ~PressHandler() = default;
};

/// For components that answer drags that begin on their node or on anything below it.
class DragHandler {
 public:
  virtual void OnDragBegin(PointerEvent&) = 0;
  virtual void OnDrag(const PointerEvent&) = 0;
  virtual void OnDragEnd(const PointerEvent&) = 0;

 protected:
  ~DragHandler() = default;
};

/// Turns pointer input into events. They go to the front-most hit, or to the nearest of its
/// ancestors that handles them.
class Pointer {
 public:
  explicit Pointer(World& world) : world_(world) {}

  void Process(std::span<const PointerInput> input);
  /// Ends the gesture in progress: a drag ends where it is and nothing is clicked.
  void Cancel() { Finish(false); }

  /// The last known position, which outlives the lift of a finger.
  Vec2 Position() const { return position_; }
  bool WentDownThisFrame() const { return wentDown_; }
  Node* Dragged() const { return gesture_ && gesture_->dragging ? gesture_->drags.Get() : nullptr; }
  /// Every node that takes hits at a point, front-most first.
  std::vector<Node*> RayCast(Vec2 point) const;

 private:
  struct Gesture {
    Vec2 start;
    Ref<Node> presses;
    Ref<Node> drags;
    bool dragging = false;
  };

  void Press(Vec2 point);
  void Move(Vec2 point);
  void Finish(bool mayClick);
  Node* FrontMost(Vec2 point) const;

  World& world_;
  Vec2 position_;
  bool wentDown_ = false;
  std::optional<Gesture> gesture_;
};

}  // namespace engine
