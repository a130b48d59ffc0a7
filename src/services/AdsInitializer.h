#pragma once

#include "core/Prelude.h"
#include "engine/Services.h"

namespace checkout {

/// Starts the advertisement service as the scene is created.
class AdsInitializer : public Component, public AdService::InitializationListener {
 public:
  AdService* service = nullptr;
  /// Passed to the service on every system.
  std::string _androidGameId;
  /// Not read.
  std::string _iOSGameId;
  bool _testMode = true;
  std::string _gameId;

  void InitializeAds();

  void OnInitializationComplete() override;
  void OnInitializationFailed(const std::string& error, const std::string& message) override;

 private:
  void OnCreate() override { InitializeAds(); }
};

}  // namespace checkout
