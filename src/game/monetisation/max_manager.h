#pragma once
// The game's only link to the ad-mediation service: starts it, keeps one rewarded video, one
// interstitial and one banner loaded, hands earned rewards to AdsManager and reports the revenue
// of every impression. Lives once per process: it survives scene loads.
#include <optional>
#include <string>
#include <string_view>

#include "engine/coroutine.h"
#include "engine/singleton_behaviour.h"
#include "game/monetisation/ad_unit_settings.h"
#include "platform/ads/ad_mediation.h"

class MaxManager : public engine::SingletonBehaviour<MaxManager> {
 public:
  static constexpr const char* kFirstStartKey = "FirstVornakStart";
  // How long a first launch waits, in real seconds, for the service before time runs anyway.
  static constexpr double kInitWaitSeconds = 10;

  std::string rewardedAdUnitId;
  std::string interstitialAdUnitId;
  std::string bannerAdUnitId;
  // Read from the settings when the component wakes.
  AdUnitSettings settings;
  engine::Ref<platform::AdMediation> mediation;

  // A second one removes its whole object, service included.
  void OnAttached() override;
  void Awake() override;
  void Start() override;

  // Starts the service; called again by consent on a first launch. The set-up runs once per process.
  void Init();

  void ShowRewardedVideo();
  bool IsRewardedVideoReady() const;
  void ShowInterstitial();
  void LoadInterstitial();
  void LoadRewardedAd();
  bool IsInterstitialReady() const;
  void ShowBanner();
  void HideBanner();

  // True while a first launch holds the game's time for the service.
  bool holdsTime() const { return holdsTime_; }

 private:
  void OnSdkInitialized();
  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  void InitializeBannerAds();
  void CreateBanner();
  void ShowBannerUnlessSwitchedOff();

  void HoldTimeUntilInitialised();
  engine::Routine ReleaseTimeAfterWait();
  void ReleaseTime();

  static void ReportRevenue(std::string_view logPrefix, const std::optional<platform::AdInfo>& info);

  bool initHandlerSubscribed_ = false;
  bool unitsSetUp_ = false;
  bool holdsTime_ = false;
};
