/*
 * Acts out an advertisement service and an online core as sequences that wait a frame before they
 * report, so that no outcome arrives while the request is still being made. A placement must be
 * loaded after initialization and before it is shown, and only one advertisement runs at a time:
 * audience_ is set for just as long as one is on screen. The online core reports through a future
 * instead of a listener.
 */
#include "engine/LocalServices.h"

#include <stdexcept>

#include "engine/World.h"

namespace engine {
namespace {

constexpr const char* kInternalError = "INTERNAL_ERROR";
constexpr const char* kMadeToFail = "this step was set to fail";

}  // namespace

// The listener is kept as a bare pointer until the sequence reports, so it must live at least that
// long. The same holds for Load, and for Show until the advertisement ends.
void LocalAds::Initialize(const std::string&, bool, InitializationListener& listener) {
  Launch(Initializing(&listener));
}

void LocalAds::Load(const std::string& placement, LoadListener& listener) {
  Launch(Loading(placement, &listener));
}

void LocalAds::Show(const std::string& placement, ShowListener& listener) {
  Launch(Showing(placement, &listener));
}

void LocalAds::Click() {
  if (audience_) audience_->OnAdShowClick(onScreen_);
}

Sequence LocalAds::Initializing(InitializationListener* listener) {
  co_await NextFrame();
  initialized_ = failingStep != Step::kInitialize;
  if (initialized_) {
    listener->OnInitializationComplete();
  } else {
    listener->OnInitializationFailed(kInternalError, kMadeToFail);
  }
}

// Takes the placement by value, because the sequence goes on after the call that passed the
// reference has returned.
Sequence LocalAds::Loading(std::string placement, LoadListener* listener) {
  co_await NextFrame();
  if (!initialized_) {
    listener->OnAdFailedToLoad(placement, "NOT_INITIALIZED", "the service has not started");
  } else if (failingStep == Step::kLoad) {
    listener->OnAdFailedToLoad(placement, kInternalError, kMadeToFail);
  } else {
    loaded_.insert(placement);
    listener->OnAdLoaded(placement);
  }
}

Sequence LocalAds::Showing(std::string placement, ShowListener* listener) {
  co_await NextFrame();
  if (failingStep == Step::kShow) {
    listener->OnAdShowFailure(placement, kInternalError, kMadeToFail);
    co_return;
  }
  // Checked after the frame's wait, not in Show, so of two requests made in the same frame the
  // second finds audience_ already set and fails.
  if (audience_ || !loaded_.contains(placement)) {
    listener->OnAdShowFailure(placement, "NOT_READY", "the placement cannot be shown now");
    co_return;
  }

  audience_ = listener;
  onScreen_ = placement;
  // Forgets a Skip left over from an earlier advertisement, which would otherwise end this one at
  // once.
  skipped_ = false;
  // Ends a gesture that began on the scene, so that it does not carry on beneath the card.
  GetWorld().GetPointer().Cancel();
  card->Show();
  listener->OnAdShowStart(placement);
  // Rounding up shows 5 at the start and 1 throughout the last second, and never 0. A skip is
  // noticed on the next frame.
  for (float left = kAdSeconds; left > 0 && !skipped_; left -= GetWorld().UnscaledDeltaTime()) {
    countdown->text = std::to_string(static_cast<int>(std::ceil(left)));
    co_await NextFrame();
  }
  card->Hide();
  // Cleared before the listener is told, so that by then the advertisement counts as over and a
  // Click reaches nobody.
  audience_ = nullptr;
  listener->OnAdShowComplete(placement, skipped_ ? Completion::kSkipped : Completion::kCompleted);
}

std::future<void> LocalOnlineCore::Initialize(const Options& options) {
  // This failure leaves the call as an exception and changes no state, whereas kFinish fails a
  // frame later through the future.
  if (failingStep == Step::kBegin) throw std::runtime_error(kMadeToFail);
  environment_ = options.environment;
  state_ = State::kInitializing;
  std::promise<void> outcome;
  // The future must be taken before the promise is moved into the sequence.
  std::future<void> result = outcome.get_future();
  Launch(Initializing(std::move(outcome)));
  return result;
}

Sequence LocalOnlineCore::Initializing(std::promise<void> outcome) {
  co_await NextFrame();
  if (failingStep == Step::kFinish) {
    state_ = State::kUninitialized;
    outcome.set_exception(std::make_exception_ptr(std::runtime_error(kMadeToFail)));
  } else {
    // Set before the promise is fulfilled, so that whoever waits on the future finds the state
    // already up to date.
    state_ = State::kInitialized;
    outcome.set_value();
  }
}

}  // namespace engine
