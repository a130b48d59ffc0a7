/*
 * Drives a component's life from its flags: enabling and destroying only set flags, then Refresh
 * calls whichever steps those flags have made due.
 */
#include "engine/Component.h"

#include "engine/World.h"

namespace engine {

World& Component::GetWorld() const { return node_->GetWorld(); }

float Component::DeltaTime() const { return GetWorld().DeltaTime(); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Refresh();
}

bool Component::IsActive() const { return enabled_ && !doomed_ && node_->IsActiveInTree(); }

void Component::Destroy() {
  doomed_ = true;
  GetWorld().hasDoomed_ = true;
  Refresh();
}

SequenceHandle Component::Launch(Sequence sequence) {
  if (!IsActive()) return {};
  return GetWorld().scheduler_.Launch(*this, std::move(sequence));
}

void Component::StopSequences() { GetWorld().scheduler_.StopAllOf(*this); }

void Component::Refresh() {
  if (GetWorld().IsPlaying() && !created_ && IsActive()) {
    // Set before the call, so that a refresh from within OnCreate does not create twice.
    created_ = true;
    OnCreate();
  }
  // Tested afresh, because OnCreate may have disabled the component.
  if (!IsActive()) {
    StopSequences();
    // OnDisable runs only if live_ was set, so it pairs with an earlier OnEnable.
    if (std::exchange(live_, false)) OnDisable();
  } else if (created_ && !std::exchange(live_, true)) {
    GetWorld().hasNewcomers_ = true;
    OnEnable();
  }
}

}  // namespace engine
