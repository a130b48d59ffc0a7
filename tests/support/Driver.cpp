/*
 * Steps a world frame by frame and turns waits, moves, taps and drags into runs of Frame calls.
 * Build has to come first, since the other methods use the world it makes.
 */
#include "support/Driver.h"

#include <stdexcept>

#include "scene/Scene.h"

namespace checkout {

void Driver::Build(const Platform& platform) {
  // Destroys any former world, so node pointers taken from it are no longer valid.
  world_.emplace(platform);
  now_ = 0;
  nucleo = &BuildScene(*world_);
}

Node& Driver::At(std::string_view path) {
  Node* node = world_->Root().Find(path);
  if (!node) throw std::out_of_range(fmt::format("The scene has no node {}.", path));
  return *node;
}

void Driver::Frame(std::optional<PointerInput> input) {
  world_->Step(frameSeconds, input ? std::span(&*input, 1) : std::span<PointerInput>());
  // Unscaled time keeps deadlines running while the game's own time is slowed or stopped.
  now_ += world_->UnscaledDeltaTime();
  if (afterFrame) afterFrame();
}

void Driver::Wait(float seconds) {
  WaitUntil([] { return false; }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before the first frame, so one that already holds takes no time.
  for (const double deadline = now_ + seconds; !condition(); Frame()) {
    if (now_ >= deadline) return false;
  }
  return true;
}

void Driver::MoveTo(Vec2 point) {
  constexpr int kSteps = 4;
  const Vec2 from = world_->GetPointer().Position();
  for (int step = 1; step <= kSteps; ++step) {
    const float share = static_cast<float>(step) / kSteps;
    Frame(PointerInput{PointerInput::Kind::kMove, Lerp(from, point, share)});
  }
}

void Driver::TapAt(Vec2 point) {
  Press(point);
  Release();
}

void Driver::Drag(Vec2 from, Vec2 to) {
  Press(from);
  MoveTo(to);
  Release();
}

bool Driver::Reaches(const Node& node, Vec2 point) {
  const std::vector<Node*> hits = world_->GetPointer().RayCast(point);
  // Only the front hit counts: a node covered by another is not reached.
  const Node* hit = hits.empty() ? nullptr : hits.front();
  while (hit && hit != &node) hit = hit->Parent();
  return hit != nullptr;
}

bool Driver::Tap(const Node& control) {
  constexpr int kLooks = 200;
  constexpr float kBetweenLooks = 0.05f;
  // 200 looks, 0.05 seconds apart, give up after about 10 seconds.
  for (int look = 0; look < kLooks; ++look) {
    const Vec2 point = Centre(control);
    Wait(kBetweenLooks);
    if (point != Centre(control) || !Reaches(control, point)) continue;
    TapAt(point);
    return true;
  }
  return false;
}

}  // namespace checkout
