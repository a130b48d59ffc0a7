/*
 * Chooses the placements for the system at the start, has both loaded, and passes requests to show
 * them to the service. The service answers through the listener methods, which stop the world's
 * time and set it going again.
 */
#include "services/AdsManager.h"

namespace checkout {

void AdsManager::OnStart() {
  const bool onIPhone = GetWorld().platform.device.System() == OperatingSystem::kIPhone;
  // Any system other than an iPhone gets the Android placements.
  interstitialId = onIPhone ? iosInterstitialId : androidInterstitialId;
  rewardedId = onIPhone ? iosRewardedId : androidRewardedId;
  service->Load(interstitialId, *this);
  service->Load(rewardedId, *this);
}

void AdsManager::Show(const std::string& placement) {
  if (service->IsInitialized()) service->Show(placement, *this);
}

void AdsManager::OnAdLoaded(const std::string& placement) { Log::Info("Ad Loaded: {}", placement); }

void AdsManager::OnAdFailedToLoad(const std::string& placement, const std::string& error,
                                  const std::string& message) {
  Log::Info("Failed to load Ad {}: {} - {}", placement, error, message);
}

void AdsManager::OnAdShowFailure(const std::string& placement, const std::string& error,
                                 const std::string& message) {
  Log::Info("Failed to show Ad {}: {} - {}", placement, error, message);
  // Without this, an ad that failed after OnAdShowStart would leave the time scale at 0.
  ResumeGame();
}

void AdsManager::OnAdShowComplete(const std::string& placement, AdService::Completion state) {
  if (placement == rewardedId && state == AdService::Completion::kCompleted) {
    Log::Info("Reward the player");
  }
  ResumeGame();
}

}  // namespace checkout
