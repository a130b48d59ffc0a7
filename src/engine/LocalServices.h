#pragma once

#include <optional>
#include <set>

#include "engine/Label.h"
#include "engine/Services.h"

namespace engine {

/// Stands in for an advertisement service, with no network: its advertisement is a card of the
/// scene with a countdown. A placement that has loaded can be shown any number of times.
class LocalAds : public Component, public AdService {
 public:
  enum class Step { kInitialize, kLoad, kShow };
  static constexpr float kAdSeconds = 5;

  /// Hidden between advertisements. It should cover the screen and take every hit.
  Node* card = nullptr;
  Label* countdown = nullptr;
  bool supported = true;
  /// A step that is made to fail, to try out the listeners.
  std::optional<Step> failingStep;

  /// For the card's close button and for a tap on the card itself.
  void Skip() { skipped_ = true; }
  void Click();

  std::string Name() const override { return "Local Ads"; }
  bool IsSupported() const override { return supported; }
  bool IsInitialized() const override { return initialized_; }
  void Initialize(const std::string& gameId, bool testMode,
                  InitializationListener& listener) override;
  void Load(const std::string& placement, LoadListener& listener) override;
  void Show(const std::string& placement, ShowListener& listener) override;

 private:
  Sequence Initializing(InitializationListener* listener);
  Sequence Loading(std::string placement, LoadListener* listener);
  Sequence Showing(std::string placement, ShowListener* listener);

  bool initialized_ = false;
  std::set<std::string> loaded_;
  /// Who is told about the advertisement on screen, if there is one.
  ShowListener* audience_ = nullptr;
  std::string onScreen_;
  bool skipped_ = false;
};

/// Stands in for the online core, with no network.
class LocalOnlineCore : public Component, public OnlineCore {
 public:
  enum class Step { kBegin, kFinish };

  /// A step that is made to fail, to try out the caller.
  std::optional<Step> failingStep;

  const std::string& Environment() const { return environment_; }

  std::string Name() const override { return "Local Services"; }
  State GetState() const override { return state_; }
  std::future<void> Initialize(const Options& options) override;

 private:
  Sequence Initializing(std::promise<void> outcome);

  State state_ = State::kUninitialized;
  std::string environment_;
};

}  // namespace engine
