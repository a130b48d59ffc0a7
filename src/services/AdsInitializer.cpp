/*
 * Starts the advertisement service and logs the outcome, which the service reports through the two
 * listener methods. A service that is already running or not supported is passed over silently.
 */
#include "services/AdsInitializer.h"

namespace checkout {

void AdsInitializer::InitializeAds() {
  _gameId = _androidGameId;
  if (!service->IsInitialized() && service->IsSupported()) {
    service->Initialize(_gameId, _testMode, *this);
  }
}

void AdsInitializer::OnInitializationComplete() {
  Log::Info("{} initialization complete.", service->Name());
}

void AdsInitializer::OnInitializationFailed(const std::string& error, const std::string& message) {
  Log::Info("{} Initialization Failed: {} - {}", service->Name(), error, message);
}

}  // namespace checkout
