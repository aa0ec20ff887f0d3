#pragma once
// The desktop ad service: ads are played inside the game. A rewarded video is a full-screen panel
// with a countdown that pays only once the countdown has run out; an interstitial is a shorter
// panel that can be closed when its countdown ends; the banner is a strip at the screen's edge.
// Every impression reports a small revenue. Its clock is real time, whatever the game's time scale.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/ad_mediation.h"
#include "platform/ads/ad_mode.h"
#include "platform/ads/local_ad_view.h"

namespace platform {

struct LocalAdSettings {
  float initSeconds = 1.5f;
  float loadSeconds = 1;
  float rewardedSeconds = 5;
  float interstitialSeconds = 3;
  float bannerRefreshSeconds = 30;
  float loadFailChance = 0;     // 0 to 1, drawn from the engine's random source
  float displayFailChance = 0;  // 0 to 1
  bool fills = true;            // false: every load fails with no fill
  bool instant = false;         // a shown ad completes at once, without a panel
  std::string networkName = "LocalAds";
  double rewardedRevenue = 0.012;
  double interstitialRevenue = 0.006;
  double bannerRevenue = 0.0004;

  static LocalAdSettings ForMode(AdMode mode);
};

class LocalAdService : public AdMediation {
 public:
  LocalAdSettings settings;
  // Where the ads are drawn, found again in whatever scene is running when an ad opens.
  std::string overlayPath = "Canvas/Overlay";

  void SetSdkKey(const std::string& sdkKey) override { sdkKey_ = sdkKey; }
  void InitializeSdk() override;
  bool IsInitialized() const override { return initialized_; }
  void SetHasUserConsent(bool hasUserConsent) override;
  ConsentFlowUserGeography GetConsentFlowUserGeography() const override;
  bool AwaitsConsent() const override { return initialising_ && RequiresConsent(); }
  void ShowCmpForExistingUser(std::function<void()> done) override;

  // Whether each shown ad was personalised, in the order shown.
  struct Impression {
    AdFormat format;
    bool personalised;
  };
  const std::vector<Impression>& impressions() const { return impressions_; }
  bool PersonalisedAds() const;

  void LoadRewardedAd(Id adUnitId) override { Load(AdFormat::Rewarded, adUnitId); }
  bool IsRewardedAdReady(Id adUnitId) const override { return IsReady(rewarded_, adUnitId); }
  void ShowRewardedAd(Id adUnitId) override { Show(AdFormat::Rewarded, adUnitId); }

  void LoadInterstitial(Id adUnitId) override { Load(AdFormat::Interstitial, adUnitId); }
  bool IsInterstitialReady(Id adUnitId) const override { return IsReady(interstitials_, adUnitId); }
  void ShowInterstitial(Id adUnitId) override { Show(AdFormat::Interstitial, adUnitId); }

  void CreateBanner(Id adUnitId, BannerPosition position) override;
  void SetBannerBackgroundColor(Id adUnitId, engine::Color color) override;
  void ShowBanner(Id adUnitId) override;
  void HideBanner(Id adUnitId) override;

  // The close control of the open full-screen ad, as the player's tap reaches it.
  void OnClick_Close(AdFormat format, const std::string& adUnitId);
  void OnClick_Ad(AdFormat format, const std::string& adUnitId);
  // The answers to the question a rewarded video asks when closed early.
  void OnClick_KeepWatching(const std::string& adUnitId);
  void OnClick_Forfeit(const std::string& adUnitId);
  void OnClick_Banner(const std::string& adUnitId);

 protected:
  void Tick(float realSeconds) override;

 private:
  struct Fullscreen {
    enum class State { Idle, Loading, Ready, Showing } state = State::Idle;
    float timer = 0;  // loading: time to the result; showing: countdown
    bool completed = false;
    bool forfeitAsked = false;  // a video asks once before it closes unpaid
    AdInfo info;
    FullscreenAdView view;
  };
  struct BannerUnit {
    bool created = false, loading = false, loaded = false, shown = false, impressionDue = false;
    float timer = 0;  // loading: time to the result; shown: time to the next refresh
    BannerPosition position = BannerPosition::BottomCenter;
    engine::Color background = engine::Color::White();
    AdInfo info;
    BannerView view;
  };
  using Units = std::map<std::string, Fullscreen, std::less<>>;

  static bool IsReady(const Units& units, std::string_view id);
  Units& UnitsOf(AdFormat format) { return format == AdFormat::Rewarded ? rewarded_ : interstitials_; }
  AdInfo MakeInfo(AdFormat format, const std::string& id) const;
  engine::GameObject* Overlay() const;

  void Load(AdFormat format, const std::string& id);
  void TickUnit(AdFormat format, const std::string& id, Fullscreen& unit, float seconds);
  void FinishLoad(AdFormat format, const std::string& id, Fullscreen& unit);
  void Show(AdFormat format, const std::string& id);
  void FailDisplay(AdFormat format, const std::string& id, AdError error);
  void OpenPanel(AdFormat format, const std::string& id, Fullscreen& unit);
  void RunCountdown(AdFormat format, const std::string& id, Fullscreen& unit, float seconds);
  void ShowCountdown(AdFormat format, const Fullscreen& unit);
  void Complete(AdFormat format, const std::string& id, Fullscreen& unit);
  void Close(AdFormat format, const std::string& id, Fullscreen& unit);

  void LoadBanner(BannerUnit& banner);
  void FinishBannerLoad(const std::string& id, BannerUnit& banner);
  void TickBanner(const std::string& id, BannerUnit& banner, float seconds);
  void RefreshBannerView(const std::string& id, BannerUnit& banner);
  void PayBannerImpression(const std::string& id, BannerUnit& banner);

  bool Fails(float chance) const;
  bool RequiresConsent() const;
  void RecordImpression(AdFormat format);

  std::string sdkKey_;
  bool initialising_ = false;
  bool initialized_ = false;
  float initTimer_ = 0;
  Units rewarded_;
  Units interstitials_;
  std::map<std::string, BannerUnit, std::less<>> banners_;
  std::optional<bool> hasUserConsent_;
  std::vector<Impression> impressions_;
  engine::Ref<engine::GameObject> cmpView_;
};

}  // namespace platform
