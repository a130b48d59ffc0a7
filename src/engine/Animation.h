#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {

/// Shapes progress: takes the share of time gone, from 0 to 1, to the share of the way made.
using Curve = std::function<float(float)>;

float EaseInCubic(float t);
float EaseOutCubic(float t);
/// Overshoots its goal a little and comes back.
float EaseOutBack(float t);
/// Lands on its goal and bounces twice.
float EaseOutBounce(float t);

/// Plays one named state of a prop at a time.
class Animator : public Component {
 public:
  struct State {
    float seconds;
    /// Poses the prop for a share of the state's time, from 0 to 1.
    std::function<void(float)> pose;
  };

  std::map<std::string, State> states;
  /// The prop begins in the last pose of this state.
  std::string restState;

  /// Replaces the current state. An unknown name logs a warning and changes nothing.
  void Play(const std::string& name);
  /// Returns to the first pose at once.
  void Reset();
  const std::string& CurrentState() const { return current_; }
  float CurrentLength() const;

 private:
  void OnCreate() override;
  Sequence Run(const State& state);

  std::string current_;
  SequenceHandle playing_;
};

/// Eased slides that belong to the world, so they finish even if whoever began them is gone.
class Tweens : public Component {
 public:
  SequenceHandle SlideY(Node& node, float y, float seconds, Curve ease,
                        std::function<void()> onArrival = {});
  /// Leaves the node where it is, and calls nobody.
  void Cancel(const Node& node);

 private:
  struct Slide {
    Ref<Node> node;
    SequenceHandle motion;
  };

  Sequence Run(Ref<Node> node, float y, float seconds, Curve ease, std::function<void()> onArrival);

  std::vector<Slide> slides_;
};

}  // namespace engine
