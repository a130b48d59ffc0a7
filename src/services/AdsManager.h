#pragma once

#include "core/Prelude.h"
#include "engine/Services.h"

namespace checkout {

/// Loads the two advertisement placements, shows one when asked, and stops the game's time while
/// it is on screen.
class AdsManager : public Component,
                   public AdService::LoadListener,
                   public AdService::ShowListener {
 public:
  AdService* service = nullptr;
  std::string androidInterstitialId = "Interstitial_Android";
  std::string iosInterstitialId = "Interstitial_iOS";
  std::string androidRewardedId = "Rewarded_Android";
  std::string iosRewardedId = "Rewarded_iOS";
  /// The placements of the system that the game runs on.
  std::string interstitialId;
  std::string rewardedId;

  // Both do nothing until the service has started.
  void ShowInterstitial() { Show(interstitialId); }
  void ShowRewardedAd() { Show(rewardedId); }

  void OnAdLoaded(const std::string& placement) override;
  void OnAdFailedToLoad(const std::string& placement, const std::string& error,
                        const std::string& message) override;
  void OnAdShowFailure(const std::string& placement, const std::string& error,
                       const std::string& message) override;
  void OnAdShowStart(const std::string& /*placement*/) override { PauseGame(); }
  void OnAdShowClick(const std::string& /*placement*/) override {}
  void OnAdShowComplete(const std::string& placement, AdService::Completion state) override;

 private:
  void OnStart() override;
  void Show(const std::string& placement);
  void PauseGame() { GetWorld().timeScale = 0; }
  void ResumeGame() { GetWorld().timeScale = 1; }
};

}  // namespace checkout
