/*
 * Moves things over time, one step a frame: Animator passes the share of time gone to a state's
 * pose, and Tweens passes it through a curve to a node's height. Each loop ends by setting the
 * exact final value, since frame times seldom add up to the full length. Animator replaces its one
 * sequence, while Tweens lists its slides so that they can be cancelled by node.
 */
#include "engine/Animation.h"

#include <numbers>

#include "engine/Log.h"

namespace engine {

float EaseInCubic(float t) { return t * t * t; }

float EaseOutCubic(float t) { return 1 - EaseInCubic(1 - t); }

float EaseOutBack(float t) {
  constexpr float kOvershoot = 1.2f;
  const float left = 1 - t;
  // Passes 1 once 1.2 * t exceeds what is left: t = 0.75 gives 1 - 0.0625 * (0.25 - 0.9), about
  // 1.04.
  return 1 - left * left * (left - kOvershoot * t);
}

float EaseOutBounce(float t) {
  // Two and a half arcs of a cosine that dies away: the fall, then two ever lower hops.
  constexpr float kArcs = 2.5f;
  const float left = 1 - t;
  // The cosine is zero at t = 0.2, 0.6 and 1, where the curve touches its goal; the absolute value
  // keeps it from going beyond.
  return 1 - left * left * left * std::abs(std::cos(kArcs * std::numbers::pi_v<float> * t));
}

void Animator::Play(const std::string& name) {
  const auto state = states.find(name);
  if (state == states.end()) {
    Log::Warning("The animator of '{}' has no state '{}'.", GetNode().name, name);
    return;
  }
  StopSequences();
  current_ = name;
  playing_ = Launch(Run(state->second));
}

void Animator::OnCreate() {
  // A component that was created earlier may have asked for a state already.
  if (!playing_.Running()) Reset();
}

void Animator::Reset() {
  StopSequences();
  current_ = restState;
  if (const auto state = states.find(restState); state != states.end()) state->second.pose(1);
}

float Animator::CurrentLength() const {
  const auto state = states.find(current_);
  return state == states.end() ? 0 : state->second.seconds;
}

Sequence Animator::Run(const State& state) {
  // A state of no length skips the loop, and with it the division by zero, and goes straight to
  // its last pose.
  for (float elapsed = 0; elapsed < state.seconds; elapsed += DeltaTime()) {
    state.pose(elapsed / state.seconds);
    co_await NextFrame();
  }
  state.pose(1);
}

SequenceHandle Tweens::SlideY(Node& node, float y, float seconds, Curve ease,
                              std::function<void()> onArrival) {
  // Finished slides are dropped whenever a new one begins, so the list does not grow without end.
  std::erase_if(slides_, [](const Slide& slide) { return !slide.motion.Running(); });
  SequenceHandle motion = Launch(Run(&node, y, seconds, std::move(ease), std::move(onArrival)));
  slides_.push_back({&node, motion});
  return motion;
}

void Tweens::Cancel(const Node& node) {
  for (const Slide& slide : slides_) {
    if (slide.node == &node) slide.motion.Stop();
  }
}

Sequence Tweens::Run(Ref<Node> node, float y, float seconds, Curve ease,
                     std::function<void()> onArrival) {
  const float from = node->position.y;
  for (float elapsed = 0; elapsed < seconds; elapsed += DeltaTime()) {
    node->position.y = from + (y - from) * ease(elapsed / seconds);
    co_await NextFrame();
    // The node may have been destroyed during the wait, so it is tested before the next write. In
    // that case onArrival is not called.
    if (!node) co_return;
  }
  node->position.y = y;
  if (onArrival) onArrival();
}

}  // namespace engine
