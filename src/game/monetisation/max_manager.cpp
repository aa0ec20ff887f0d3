/*
 * Drives the ad service from launch to revenue reports, on one object that survives scene changes.
 * Start may freeze the game on a first launch, then Init subscribes to the service and starts it;
 * the service's answer releases time and sets up the interstitial, rewarded and banner units. From
 * then on the interstitial and rewarded units keep themselves stocked through their own events,
 * loading again after an ad closes or fails. Handlers hold a Ref to this object and test it, since
 * the service may call after the object is gone.
 */
#include "game/monetisation/max_manager.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/store/prefs.h"
#include "engine/time.h"
#include "game/board/save/stored_value.h"
#include "game/board/state/game_speed.h"
#include "game/monetisation/ads_manager.h"
#include "game/monetisation/video_buttons_state.h"
#include "platform/analytics/analytics_service.h"

namespace {
// Seconds between a failed interstitial or rewarded load and the next attempt, so that a device
// without a connection does not ask in a tight loop.
constexpr float kReloadDelay = 3;
constexpr float kBannerRetryDelay = 5;
constexpr float kBannerAfterInitDelay = 10;
}  // namespace

void MaxManager::OnAttached() {
  // Worked out before the base class call, so that it tells who held the place before this object
  // attached. Templates are exempt and are not destroyed.
  const bool duplicate = Existing() != nullptr && Existing() != this && !gameObject()->isTemplate();
  SingletonBehaviour::OnAttached();
  if (duplicate) gameObject()->scene()->Destroy(gameObject());
}

void MaxManager::Awake() {
  // A duplicate on its way out must neither become persistent nor load settings; Start has the
  // same guard.
  if (Instance() != this) return;
  gameObject()->scene()->MarkPersistent(gameObject());
  settings = AdUnitSettings::From(SettingsFile::Load());
}

void MaxManager::Start() {
  if (Instance() != this) return;
  // Time is held before Init because the service may report within that call. Held afterwards, it
  // would miss that release and stay frozen until the timeout.
  if (!ReadStoredFlag(kFirstStartKey)) HoldTimeUntilInitialised();
  Init();
}

void MaxManager::Init() {
  rewardedAdUnitId = settings.rewardedAdUnitId;
  interstitialAdUnitId = settings.interstitialAdUnitId;
  bannerAdUnitId = settings.bannerAdUnitId;
  if (!mediation) {
    engine::Log::Error("No ad service");
    return;
  }
  if (mediation->IsInitialized()) return;
  // Subscribed before InitializeSdk so that an early report is not missed, and only once even if
  // Init runs again.
  if (!initHandlerSubscribed_) {
    initHandlerSubscribed_ = true;
    engine::Ref<MaxManager> self(this);
    mediation->Sdk.OnSdkInitializedEvent.Subscribe([self](const platform::SdkConfiguration&) {
      if (self) self->OnSdkInitialized();
    });
  }
  mediation->SetSdkKey(settings.sdkKey);
  mediation->InitializeSdk();
  Invoke("ShowBanner", kBannerAfterInitDelay, [this] { ShowBannerUnlessSwitchedOff(); });
}

void MaxManager::OnSdkInitialized() {
  // Written only when the service has reported. A launch where it never does leaves the flag
  // unset, and the next launch holds time again.
  engine::Prefs::SetInt(kFirstStartKey, 1);
  ReleaseTime();
  // A service that reports twice must not subscribe the units twice: each reward is paid once.
  if (unitsSetUp_) return;
  unitsSetUp_ = true;
  InitializeInterstitialAds();
  InitializeRewardedAds();
  InitializeBannerAds();
}

// ---- first launch: the game waits for the service, but not for ever

void MaxManager::HoldTimeUntilInitialised() {
  if (auto* speed = GameSpeed::Instance()) speed->Hold(SpeedReason::FirstLaunch, this, {.timeScale = 0});
  holdsTime_ = true;
  StartCoroutine(ReleaseTimeAfterWait());
}

engine::Routine MaxManager::ReleaseTimeAfterWait() {
  // Inside the consent region the service starts only once the player has answered the dialog.
  engine::Ref<MaxManager> self(this);
  // The wait also ends when this object or its service is gone, so it cannot hang on a dialog
  // nobody will answer.
  auto answered = engine::WaitUntil([self] { return !self || !self->mediation || !self->mediation->AwaitsConsent(); });
  co_await answered;
  // Real time is needed: the hold sets the time scale to 0, so a wait in game time would never
  // end.
  co_await engine::WaitRealtime(kInitWaitSeconds);
  // Already released by OnSdkInitialized, so there is nothing to warn about.
  if (!holdsTime_) co_return;
  engine::Log::Warning("The ad service did not start; the game goes on without it");
  ReleaseTime();
}

void MaxManager::ReleaseTime() {
  // Both the service's report and the timeout come here; the flag lets only the first of them
  // release the hold.
  if (!holdsTime_) return;
  holdsTime_ = false;
  if (auto* speed = GameSpeed::Instance()) speed->Release(SpeedReason::FirstLaunch);
}

// ---- the three units

void MaxManager::InitializeInterstitialAds() {
  auto& events = mediation->Interstitial;
  engine::Ref<MaxManager> self(this);
  events.OnAdLoadedEvent.Subscribe([](const std::string&, const platform::AdInfo&) {});
  // A failed load waits before it tries again, while a failed display or a closed ad below loads
  // the next one at once.
  events.OnAdLoadFailedEvent.Subscribe([self](const std::string&, const platform::AdError&) {
    if (self)
      self->Invoke("LoadInterstitial", kReloadDelay, [self] {
        if (self) self->LoadInterstitial();
      });
  });
  events.OnAdDisplayFailedEvent.Subscribe(
      [self](const std::string&, const platform::AdError&, const platform::AdInfo&) {
        if (self) self->LoadInterstitial();
      });
  events.OnAdHiddenEvent.Subscribe([self](const std::string&, const platform::AdInfo&) {
    if (self) self->LoadInterstitial();
  });
  events.OnAdDisplayedEvent.Subscribe([](const std::string&, const platform::AdInfo&) {});
  events.OnAdClickedEvent.Subscribe([](const std::string&, const platform::AdInfo&) {});
  events.OnAdRevenuePaidEvent.Subscribe([](const std::string&, const std::optional<platform::AdInfo>& info) {
    ReportRevenue("Ad interstitial revenue: ", info);
  });
  // Comes after the subscriptions, so that a load that finishes or fails quickly still finds its
  // handlers.
  LoadInterstitial();
}

void MaxManager::InitializeRewardedAds() {
  auto& events = mediation->Rewarded;
  engine::Ref<MaxManager> self(this);
  events.OnAdLoadedEvent.Subscribe([](const std::string&, const platform::AdInfo&) {
    // A new video may have just become ready, so the buttons are refreshed now.
    if (auto* buttons = Ads::VideoButtonsState::Instance()) buttons->CheckVideoAvailability();
  });
  events.OnAdLoadFailedEvent.Subscribe([self](const std::string&, const platform::AdError&) {
    if (self)
      self->Invoke("LoadRewardedAd", kReloadDelay, [self] {
        if (self) self->LoadRewardedAd();
      });
  });
  events.OnAdDisplayFailedEvent.Subscribe(
      [self](const std::string&, const platform::AdError&, const platform::AdInfo&) {
        if (self) self->LoadRewardedAd();
      });
  events.OnAdDisplayedEvent.Subscribe([](const std::string&, const platform::AdInfo&) {});
  events.OnAdClickedEvent.Subscribe([](const std::string&, const platform::AdInfo&) {});
  events.OnAdHiddenEvent.Subscribe([self](const std::string&, const platform::AdInfo&) {
    if (self) self->LoadRewardedAd();
  });
  // Payment hangs on this event and not on the ad closing, so an ad closed before its reward pays
  // nothing. AdsManager is looked up at that moment because this object outlives the scene that
  // AdsManager belongs to.
  events.OnAdReceivedRewardEvent.Subscribe([](const std::string&, const platform::AdReward&, const platform::AdInfo&) {
    if (auto* ads = AdsManager::Instance())
      ads->GiveReward();
    else
      engine::Log::Error("No AdsManager to pay the video reward");
  });
  events.OnAdRevenuePaidEvent.Subscribe(
      [](const std::string&, const std::optional<platform::AdInfo>& info) { ReportRevenue("Adrevenue: ", info); });
  LoadRewardedAd();
}

void MaxManager::InitializeBannerAds() {
  auto& events = mediation->Banner;
  engine::Ref<MaxManager> self(this);
  events.OnAdClickedEvent.Subscribe([](const std::string&, const platform::AdInfo&) {});
  events.OnAdCollapsedEvent.Subscribe([](const std::string&, const platform::AdInfo&) {});
  events.OnAdExpandedEvent.Subscribe([](const std::string&, const platform::AdInfo&) {});
  events.OnAdLoadedEvent.Subscribe([](const std::string&, const platform::AdInfo&) {
    if (auto* ads = AdsManager::Instance()) ads->OnBannerLoaded();
  });
  events.OnAdLoadFailedEvent.Subscribe([self](const std::string&, const platform::AdError& error) {
    engine::Log::Warning("Banner failed to load: " + error.message);
    // The retry goes through CreateBanner, which also sets the background colour again.
    if (self)
      self->Invoke("CreateBanner", kBannerRetryDelay, [self] {
        if (self) self->CreateBanner();
      });
  });
  events.OnAdRevenuePaidEvent.Subscribe(
      [](const std::string&, const std::optional<platform::AdInfo>& info) { ReportRevenue("Adrevenue: ", info); });
  CreateBanner();
}

// Only creates the strip and colours it; making it visible is left to ShowBanner.
void MaxManager::CreateBanner() {
  if (!mediation) return;
  mediation->CreateBanner(bannerAdUnitId, platform::BannerPosition::BottomCenter);
  mediation->SetBannerBackgroundColor(bannerAdUnitId, engine::Color{1, 1, 1, 1});
}

// ---- requests

void MaxManager::ShowRewardedVideo() {
  if (!mediation) return;
  // When no ad is ready the request turns into a load and is not remembered: the video does not
  // start by itself once loaded, and the player has to ask again.
  if (mediation->IsRewardedAdReady(rewardedAdUnitId))
    mediation->ShowRewardedAd(rewardedAdUnitId);
  else
    LoadRewardedAd();
}

bool MaxManager::IsRewardedVideoReady() const { return mediation && mediation->IsRewardedAdReady(rewardedAdUnitId); }

void MaxManager::ShowInterstitial() {
  if (!mediation) return;
  // As with rewarded videos, a trigger that finds nothing ready only loads an ad for a later one.
  if (mediation->IsInterstitialReady(interstitialAdUnitId))
    mediation->ShowInterstitial(interstitialAdUnitId);
  else
    LoadInterstitial();
}

void MaxManager::LoadInterstitial() {
  if (mediation) mediation->LoadInterstitial(interstitialAdUnitId);
}

void MaxManager::LoadRewardedAd() {
  if (mediation) mediation->LoadRewardedAd(rewardedAdUnitId);
}

bool MaxManager::IsInterstitialReady() const {
  return mediation && mediation->IsInterstitialReady(interstitialAdUnitId);
}

void MaxManager::ShowBanner() {
  if (mediation) mediation->ShowBanner(bannerAdUnitId);
}

void MaxManager::HideBanner() {
  if (mediation) mediation->HideBanner(bannerAdUnitId);
}

// Whatever the tutorial, but never against a configuration that switched banners off.
void MaxManager::ShowBannerUnlessSwitchedOff() {
  // Only an AdsManager that exists and has the flag off stops the banner; with none in the scene
  // it is shown.
  if (const AdsManager* ads = AdsManager::Instance(); ads && !ads->BannerEnabledInConfig) return;
  ShowBanner();
}

// ---- revenue

void MaxManager::ReportRevenue(std::string_view logPrefix, const std::optional<platform::AdInfo>& info) {
  // An event without ad details is neither logged nor sent to analytics.
  if (!info) return;
  engine::Log::Info(std::string(logPrefix) + info->Description());
  platform::EventParams params;
  params["ad_platform"] = info->networkName;
  params["value"] = info->revenue;
  // A fixed string: info->revenue is passed on unconverted, so the two agree only while the
  // service reports in US dollars.
  params["currency"] = "USD";
  params["ad_format"] = info->adFormat;
  platform::AnalyticsService::Current().LogAdImpression(params);
}
