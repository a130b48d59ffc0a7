#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/Node.h"
#include "engine/Platform.h"
#include "engine/Pointer.h"
#include "engine/Random.h"

namespace engine {

class Tweens;

/// The scene tree and the frame loop that drives it.
class World {
 public:
  /// After a stall the game slows down instead of leaping.
  static constexpr float kLongestFrame = 0.1f;
  static constexpr float kPhysicsStep = 0.02f;

  const Platform platform;
  Random random;
  /// 0 stops every timed wait and all motion.
  float timeScale = 1;

  explicit World(const Platform& services);
  ~World();

  /// Covers the screen.
  Node& Root() { return root_; }
  /// The node at a path from the root, if it is active.
  Node* FindActive(std::string_view path) const;
  Pointer& GetPointer() { return pointer_; }
  Tweens& GetTweens() { return *tweens_; }

  /// Runs one frame: creation and start steps, pointer input, contacts, updates, sequences, late
  /// updates, destruction, and the saving of changed preferences.
  void Step(float seconds, std::span<const PointerInput> input = {});
  /// False while the scene is being built, before the first frame.
  bool IsPlaying() const { return playing_; }
  float DeltaTime() const { return deltaTime_; }
  float UnscaledDeltaTime() const { return unscaledDeltaTime_; }

 private:
  friend Component;
  friend Node;

  void Enrol(Component& component);
  void WelcomeNewcomers();
  void CallStarted(void (Component::*step)());
  void ReportContacts();
  void RemoveDoomed();

  Scheduler scheduler_;
  /// In the order of their adding, which is the order of their steps.
  std::vector<Ref<Component>> components_;
  std::vector<Ref<BoxCollider>> colliders_;
  bool hasNewcomers_ = false;
  bool hasDoomed_ = false;
  bool playing_ = false;
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  float physicsDebt_ = 0;
  Node root_;
  Pointer pointer_;
  Tweens* tweens_;
};

}  // namespace engine
