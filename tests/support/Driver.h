#pragma once

#include <functional>
#include <optional>

#include "core/Nucleo.h"

namespace checkout {

/// Runs the real scene on a clock of its own, and works its pointer.
class Driver {
 public:
  Nucleo* nucleo = nullptr;
  float frameSeconds = 1.0f / 60;
  /// Called after every frame.
  std::function<void()> afterFrame;

  /// Builds the scene afresh, as a launch of the game does, but runs no frame yet.
  void Build(const Platform& platform);
  void Quit() { world_.reset(); }
  World& GetWorld() { return *world_; }
  /// The node at a path from the root. Throws if there is none.
  Node& At(std::string_view path);

  // Time.

  void Frame(std::optional<PointerInput> input = {});
  void Wait(float seconds);
  /// False if it has not come true in that time.
  bool WaitUntil(const std::function<bool()>& condition, float seconds = 20);
  /// Seconds played since the scene was built.
  double Now() const { return now_; }

  // The pointer, in screen pixels. Each step takes a frame.

  static Vec2 Centre(const Node& node) { return node.WorldRect().Centre(); }
  /// A point of the game area on the screen.
  Vec2 OnCounter(Vec2 point) { return At("Canvas/Todo").ToWorld().Apply(point); }
  void Press(Vec2 point) { Frame(PointerInput{PointerInput::Kind::kDown, point}); }
  /// In a straight line, over a few frames.
  void MoveTo(Vec2 point);
  void Release() { Frame(PointerInput{PointerInput::Kind::kUp, world_->GetPointer().Position()}); }
  void LoseFocus() { Frame(PointerInput{PointerInput::Kind::kCancel}); }
  void TapAt(Vec2 point);
  void Drag(Vec2 from, Vec2 to);

  /// Whether a press at a point would land on a node or on one of its children.
  bool Reaches(const Node& node, Vec2 point);
  /// Waits until a control lies still and uncovered, and taps it. False if it never does.
  bool Tap(const Node& control);
  bool Tap(std::string_view path) { return Tap(At(path)); }

 private:
  std::optional<World> world_;
  double now_ = 0;
};

}  // namespace checkout
