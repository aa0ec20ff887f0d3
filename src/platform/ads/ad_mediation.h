#pragma once
// The ad-mediation service as the game sees it: operations keyed by ad unit identifier, and events.
// Events never reach a handler from inside the call that caused them: the service queues them and
// delivers them from the frame loop, on the main thread, in the order they happened.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "platform/ads/ad_event.h"
#include "platform/ads/ad_info.h"

namespace platform {

class AdMediation : public engine::Behaviour {
 public:
  using Id = const std::string&;

  virtual void SetSdkKey(const std::string& sdkKey) = 0;
  virtual void InitializeSdk() = 0;
  virtual bool IsInitialized() const = 0;

  // The player's answer to "Ads": personalised ads or not. Inside the consent region the service
  // starts only once it has an answer.
  virtual void SetHasUserConsent(bool hasUserConsent) = 0;
  virtual ConsentFlowUserGeography GetConsentFlowUserGeography() const = 0;
  // True while a start waits for the consent answer.
  virtual bool AwaitsConsent() const = 0;
  // The service's own consent flow for a player who answered before; `done` runs when it closes.
  virtual void ShowCmpForExistingUser(std::function<void()> done) = 0;

  virtual void LoadRewardedAd(Id adUnitId) = 0;
  virtual bool IsRewardedAdReady(Id adUnitId) const = 0;
  virtual void ShowRewardedAd(Id adUnitId) = 0;

  virtual void LoadInterstitial(Id adUnitId) = 0;
  virtual bool IsInterstitialReady(Id adUnitId) const = 0;
  virtual void ShowInterstitial(Id adUnitId) = 0;

  virtual void CreateBanner(Id adUnitId, BannerPosition position) = 0;
  virtual void SetBannerBackgroundColor(Id adUnitId, engine::Color color) = 0;
  virtual void ShowBanner(Id adUnitId) = 0;
  virtual void HideBanner(Id adUnitId) = 0;

  // A revenue report may come without ad information.
  using RevenueEvent = AdEvent<Id, const std::optional<AdInfo>&>;
  using InfoEvent = AdEvent<Id, const AdInfo&>;
  using ErrorEvent = AdEvent<Id, const AdError&>;
  using DisplayErrorEvent = AdEvent<Id, const AdError&, const AdInfo&>;

  struct SdkEvents {
    AdEvent<const SdkConfiguration&> OnSdkInitializedEvent;
  };
  struct RewardedEvents {
    InfoEvent OnAdLoadedEvent;
    ErrorEvent OnAdLoadFailedEvent;
    DisplayErrorEvent OnAdDisplayFailedEvent;
    InfoEvent OnAdDisplayedEvent;
    InfoEvent OnAdClickedEvent;
    InfoEvent OnAdHiddenEvent;
    AdEvent<Id, const AdReward&, const AdInfo&> OnAdReceivedRewardEvent;
    RevenueEvent OnAdRevenuePaidEvent;
  };
  struct InterstitialEvents {
    InfoEvent OnAdLoadedEvent;
    ErrorEvent OnAdLoadFailedEvent;
    DisplayErrorEvent OnAdDisplayFailedEvent;
    InfoEvent OnAdHiddenEvent;
    InfoEvent OnAdDisplayedEvent;
    InfoEvent OnAdClickedEvent;
    RevenueEvent OnAdRevenuePaidEvent;
  };
  struct BannerEvents {
    InfoEvent OnAdClickedEvent;
    InfoEvent OnAdCollapsedEvent;
    InfoEvent OnAdExpandedEvent;
    InfoEvent OnAdLoadedEvent;
    ErrorEvent OnAdLoadFailedEvent;
    RevenueEvent OnAdRevenuePaidEvent;
  };

  SdkEvents Sdk;
  RewardedEvents Rewarded;
  InterstitialEvents Interstitial;
  BannerEvents Banner;

  // Advances the service's own clock (real time: ads play on whatever the game's time scale),
  // then delivers what was queued before this frame's delivery began.
  void Update() final;

 protected:
  // Queues one event; it is raised on the service's next frame.
  void Post(std::function<void()> raise);
  // The events every ad format shares, queued for the format's own listeners.
  void PostLoaded(AdFormat format, const std::string& id, const AdInfo& info);
  void PostLoadFailed(AdFormat format, const std::string& id, const AdError& error);
  void PostRevenue(AdFormat format, const std::string& id, const std::optional<AdInfo>& info);
  virtual void Tick(float /*realSeconds*/) {}

 private:
  std::vector<std::function<void()>> posted_;
};

}  // namespace platform
