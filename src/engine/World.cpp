/*
 * Runs the scene frame by frame. Components are enrolled as they are added, then woken and started
 * by WelcomeNewcomers, which precedes every round of steps so that a component never gets an
 * update before its start. Destruction waits for the end of the frame: until then the lists keep
 * their entries, and the live_ flag decides who is still called.
 */
#include "engine/World.h"

#include "engine/Animation.h"
#include "engine/BoxCollider.h"
#include "engine/Preferences.h"

namespace engine {

World::World(const Platform& services)
    : platform(services),
      random(services.seed),
      root_(*this, nullptr, "", {.size = services.screen.Size(), .pivot{0, 0}}),
      pointer_(*this),
      tweens_(&root_.Add<Tweens>()) {}

// A sequence's locals may still reach into the scene as they go, so the sequences go first.
World::~World() { scheduler_.StopAll(); }

Node* World::FindActive(std::string_view path) const {
  Node* node = root_.Find(path);
  return node && node->IsActiveInTree() ? node : nullptr;
}

void World::Step(float seconds, std::span<const PointerInput> input) {
  playing_ = true;
  unscaledDeltaTime_ = std::min(seconds, kLongestFrame);
  deltaTime_ = unscaledDeltaTime_ * timeScale;
  root_.size = platform.screen.Size();
  scheduler_.BeginFrame(deltaTime_);

  WelcomeNewcomers();
  pointer_.Process(input);
  // Contacts run in fixed steps, and the remainder is carried over: a frame of 0.05 seconds gives
  // two rounds and leaves about 0.01. With a time scale of 0 no debt builds up.
  for (physicsDebt_ += deltaTime_; physicsDebt_ >= kPhysicsStep; physicsDebt_ -= kPhysicsStep) {
    ReportContacts();
  }
  CallStarted(&Component::OnUpdate);
  scheduler_.ResumeDue();
  CallStarted(&Component::OnLateUpdate);
  scheduler_.ResumeAtEndOfFrame();

  RemoveDoomed();
  platform.preferences.Flush();
}

void World::Enrol(Component& component) {
  components_.emplace_back(&component);
  if (auto* collider = dynamic_cast<BoxCollider*>(&component)) colliders_.emplace_back(collider);
  hasNewcomers_ = true;
}

// The loops below go by index because any step may add components.

void World::WelcomeNewcomers() {
  // The flag is cleared before the work, so a component added by a Refresh or OnStart sets it
  // again and causes another pass.
  while (std::exchange(hasNewcomers_, false)) {
    for (size_t i = 0; i < components_.size(); ++i) {
      if (components_[i]->IsActive()) components_[i]->Refresh();
    }
    for (size_t i = 0; i < components_.size(); ++i) {
      Component& component = *components_[i];
      // Marked as started before the call, so OnStart runs once even if it leads back here.
      if (component.live_ && !std::exchange(component.started_, true)) component.OnStart();
    }
  }
}

void World::CallStarted(void (Component::*step)()) {
  WelcomeNewcomers();
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (component.live_ && component.started_) (component.*step)();
  }
}

void World::ReportContacts() {
  WelcomeNewcomers();
  for (size_t t = 0; t < colliders_.size(); ++t) {
    BoxCollider& trigger = *colliders_[t];
    if (!trigger.isTrigger) continue;
    for (size_t o = 0; o < colliders_.size(); ++o) {
      BoxCollider& other = *colliders_[o];
      if (!trigger.Touches(other)) continue;
      const auto& listeners = trigger.GetNode().Components();
      for (size_t i = 0; i < listeners.size(); ++i) {
        // Checked for each listener, since an earlier one may have ended the life of a later one.
        if (listeners[i]->live_) listeners[i]->OnContact(other);
      }
    }
  }
}

void World::RemoveDoomed() {
  if (!std::exchange(hasDoomed_, false)) return;
  root_.RemoveDoomed();
  // Comes after the tree has dropped its doomed nodes, which is what leaves null references here.
  std::erase(components_, nullptr);
  std::erase(colliders_, nullptr);
}

}  // namespace engine
