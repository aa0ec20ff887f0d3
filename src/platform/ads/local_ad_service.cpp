/*
 * Simulates an ad service: it loads, shows and pays for ads by timers and random draws. Calls from
 * the game change the state of a unit, Tick moves the timers on, and results go out as queued
 * events. A fullscreen unit goes from Idle through Loading and Ready to Showing and back to Idle,
 * so each showing needs a new load. A banner stays and renews itself while shown. Nothing loads
 * until the start has finished, and in the consent region the start waits for the player's answer.
 */
#include "platform/ads/local_ad_service.h"

#include <cmath>
#include <memory>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "platform/consent/consent_dialog_view.h"
#include "platform/consent/consent_region.h"
#include "platform/locale/locale_info.h"

namespace platform {

// Normal and Scripted keep the struct's defaults. Instant zeroes the delays and skips the
// fullscreen view, None refuses every load, and Flaky gives both loads and displays a chance to
// fail.
LocalAdSettings LocalAdSettings::ForMode(AdMode mode) {
  LocalAdSettings s;
  switch (mode) {
    case AdMode::Instant:
      s.initSeconds = 0;
      s.loadSeconds = 0;
      s.instant = true;
      break;
    case AdMode::None:
      s.fills = false;
      break;
    case AdMode::Flaky:
      s.loadSeconds = 1.5f;
      s.loadFailChance = 0.35f;
      s.displayFailChance = 0.25f;
      break;
    case AdMode::Normal:
    case AdMode::Scripted:
      break;
  }
  return s;
}

void LocalAdService::InitializeSdk() {
  if (initialized_ || initialising_) return;
  if (sdkKey_.empty()) {
    engine::Log::Error("Ad service: no SDK key, not starting");
    return;
  }
  initialising_ = true;
  // Tick counts this down, and only while no required consent answer is missing.
  initTimer_ = settings.initSeconds;
}

ConsentFlowUserGeography LocalAdService::GetConsentFlowUserGeography() const {
  return IsConsentRegion(LocaleInfo::Current().region) ? ConsentFlowUserGeography::Gdpr
                                                       : ConsentFlowUserGeography::Other;
}

bool LocalAdService::RequiresConsent() const {
  // The test is whether an answer exists, not what it is: a refusal stored as false also lets the
  // start go on.
  return GetConsentFlowUserGeography() == ConsentFlowUserGeography::Gdpr && !hasUserConsent_;
}

bool LocalAdService::PersonalisedAds() const {
  // The player's answer decides once there is one; before that, ads are personalised outside the
  // consent region and not inside it.
  return hasUserConsent_.value_or(GetConsentFlowUserGeography() != ConsentFlowUserGeography::Gdpr);
}

void LocalAdService::SetHasUserConsent(bool consent) {
  hasUserConsent_ = consent;
  engine::Log::Info(std::string("Ad service: personalised ads ") + (consent ? "on" : "off"));
}

// The personalisation state is stored with each impression, so a later change of consent does not
// alter earlier records.
void LocalAdService::RecordImpression(AdFormat format) { impressions_.push_back({format, PersonalisedAds()}); }

void LocalAdService::ShowCmpForExistingUser(std::function<void()> done) {
  engine::GameObject* overlay = Overlay();
  if (!overlay || cmpView_) {
    // With nowhere to draw, or the dialog already open, the caller still gets its callback,
    // through the queue like the events.
    Post(std::move(done));
    return;
  }
  ConsentDialogContent content;
  content.title = "Ad choices";
  content.sections.push_back({"Ads", "Personalised ads",
                              "Ads chosen from what you play and where. Off: you still get ads, not tailored to you.",
                              PersonalisedAds()});
  // The switch and the closing callback share this value; the consent itself changes only on
  // closing.
  auto state = std::make_shared<bool>(PersonalisedAds());
  // The callbacks need the view that the builder has yet to return, so they hold a shared object
  // that the assignment fills.
  auto view = std::make_shared<ConsentDialogView>();
  engine::Ref<LocalAdService> self(this);
  *view = BuildConsentDialog(
      overlay, content, {*state},
      [state, view](size_t) {
        *state = !*state;
        if (!view->switches.empty()) ShowSwitch(view->switches[0].get(), *state);
      },
      [](size_t) {},
      [self, state, view, done] {
        if (view->root) engine::Destroy(view->root.get());
        // The dialog can outlive the service; then neither the answer nor done is delivered.
        if (!self) return;
        self->SetHasUserConsent(*state);
        self->Post(done);
      });
  cmpView_ = view->root;
}

void LocalAdService::Tick(float seconds) {
  if (initialising_ && !RequiresConsent()) {
    initTimer_ -= seconds;
    if (initTimer_ <= 0) {
      initialising_ = false;
      initialized_ = true;
      SdkConfiguration configuration;
      configuration.consentFlowUserGeography = GetConsentFlowUserGeography();
      Post([this, configuration] { Sdk.OnSdkInitializedEvent.Raise(configuration); });
    }
  }
  // Posted events wait until Tick has returned, so no event handler can add a unit to the maps
  // while these loops walk them.
  for (auto& [id, unit] : rewarded_) TickUnit(AdFormat::Rewarded, id, unit, seconds);
  for (auto& [id, unit] : interstitials_) TickUnit(AdFormat::Interstitial, id, unit, seconds);
  for (auto& [id, banner] : banners_) TickBanner(id, banner, seconds);
}

bool LocalAdService::IsReady(const Units& units, std::string_view id) {
  auto it = units.find(id);
  return it != units.end() && it->second.state == Fullscreen::State::Ready;
}

AdInfo LocalAdService::MakeInfo(AdFormat format, const std::string& id) const {
  AdInfo info;
  info.adUnitIdentifier = id;
  info.adFormat = AdFormatName(format);
  info.networkName = settings.networkName;
  info.revenue = format == AdFormat::Rewarded       ? settings.rewardedRevenue
                 : format == AdFormat::Interstitial ? settings.interstitialRevenue
                                                    : settings.bannerRevenue;
  return info;
}

// Looked up afresh on every call, so after a scene change the search runs in the current scene;
// callers must handle null.
engine::GameObject* LocalAdService::Overlay() const { return gameObject()->scene()->Find(overlayPath); }

// With a chance of 0.35 a draw of 0.2 fails and one of 0.5 does not. A chance of 0 returns before
// drawing, which leaves the random sequence untouched.
bool LocalAdService::Fails(float chance) const { return chance > 0 && engine::Random::Value() < chance; }

// ---- rewarded videos and interstitials

void LocalAdService::Load(AdFormat format, const std::string& id) {
  if (!initialized_) {
    PostLoadFailed(format, id, {-5601, "The ad service is not initialised"});
    return;
  }
  if (id.empty()) {
    PostLoadFailed(format, id, {-5603, "No ad unit identifier"});
    return;
  }
  Fullscreen& unit = UnitsOf(format)[id];
  if (unit.state != Fullscreen::State::Idle) return;  // already loading, loaded or on screen
  unit.state = Fullscreen::State::Loading;
  unit.timer = settings.loadSeconds;
}

// Only Loading and Showing units do anything here. An instant ad is opened and closed within Show,
// so it never reaches the Showing branch.
void LocalAdService::TickUnit(AdFormat format, const std::string& id, Fullscreen& unit, float seconds) {
  if (unit.state == Fullscreen::State::Loading) {
    unit.timer -= seconds;
    if (unit.timer <= 0) FinishLoad(format, id, unit);
  } else if (unit.state == Fullscreen::State::Showing) {
    if (!unit.view.root) {
      Close(format, id, unit);  // its scene was replaced under it
      return;
    }
    RunCountdown(format, id, unit, seconds);
  }
}

void LocalAdService::FinishLoad(AdFormat format, const std::string& id, Fullscreen& unit) {
  if (!settings.fills) {
    unit.state = Fullscreen::State::Idle;
    PostLoadFailed(format, id, {204, "No fill"});
  } else if (Fails(settings.loadFailChance)) {
    unit.state = Fullscreen::State::Idle;
    PostLoadFailed(format, id, {-1009, "The network did not answer"});
  } else {
    unit.state = Fullscreen::State::Ready;
    // This info is fixed at load time and goes with the later display, click, reward and hidden
    // events.
    unit.info = MakeInfo(format, id);
    PostLoaded(format, id, unit.info);
  }
}

void LocalAdService::Show(AdFormat format, const std::string& id) {
  Units& units = UnitsOf(format);
  auto it = units.find(id);
  // A unit still loading is left alone: the display fails, but its load goes on.
  if (it == units.end() || it->second.state != Fullscreen::State::Ready) {
    FailDisplay(format, id, {-24, "The ad is not ready"});
    return;
  }
  Fullscreen& unit = it->second;
  if (Fails(settings.displayFailChance)) {
    // A failed display uses up the loaded ad; the game has to load again.
    unit.state = Fullscreen::State::Idle;
    FailDisplay(format, id, {-23, "The ad failed to display"});
    return;
  }
  if (!settings.instant && !Overlay()) {
    unit.state = Fullscreen::State::Idle;
    FailDisplay(format, id, {-23, "Nowhere to show the ad"});
    return;
  }
  unit.state = Fullscreen::State::Showing;
  unit.completed = false;
  const AdInfo info = unit.info;
  if (format == AdFormat::Rewarded)
    Post([this, id, info] { Rewarded.OnAdDisplayedEvent.Raise(id, info); });
  else
    Post([this, id, info] { Interstitial.OnAdDisplayedEvent.Raise(id, info); });
  // Revenue and the impression count from the start of the display, so a video closed early has
  // still earned them.
  PostRevenue(format, id, info);
  RecordImpression(format);
  if (settings.instant) {
    // Complete queues the reward before Close queues the hidden event, so listeners of a video see
    // displayed, revenue, reward, hidden.
    Complete(format, id, unit);
    Close(format, id, unit);
    return;
  }
  OpenPanel(format, id, unit);
}

void LocalAdService::FailDisplay(AdFormat format, const std::string& id, AdError error) {
  const AdInfo info = MakeInfo(format, id);
  if (format == AdFormat::Rewarded)
    Post([this, id, error, info] { Rewarded.OnAdDisplayFailedEvent.Raise(id, error, info); });
  else
    Post([this, id, error, info] { Interstitial.OnAdDisplayFailedEvent.Raise(id, error, info); });
}

void LocalAdService::OpenPanel(AdFormat format, const std::string& id, Fullscreen& unit) {
  // The buttons keep a checked reference and the id rather than the unit, which is looked up again
  // at each click.
  engine::Ref<LocalAdService> self(this);
  unit.view = BuildFullscreenAd(
      Overlay(), format, settings.networkName + (PersonalisedAds() ? " - personalised" : " - not personalised"),
      [self, format, id] {
        if (self) self->OnClick_Close(format, id);
      },
      [self, format, id] {
        if (self) self->OnClick_Ad(format, id);
      });
  // Each showing asks at most once before an early close.
  unit.forfeitAsked = false;
  if (format == AdFormat::Rewarded)
    unit.view.forfeitPrompt = BuildForfeitPrompt(
        unit.view.root.get(),
        [self, id] {
          if (self) self->OnClick_KeepWatching(id);
        },
        [self, id] {
          if (self) self->OnClick_Forfeit(id);
        });
  unit.timer = format == AdFormat::Rewarded ? settings.rewardedSeconds : settings.interstitialSeconds;
  // An interstitial can be closed once its countdown ends; a video at any time, unpaid if early.
  if (format == AdFormat::Interstitial) unit.view.closeButton->SetActive(false);
  ShowCountdown(format, unit);
}

void LocalAdService::RunCountdown(AdFormat format, const std::string& id, Fullscreen& unit, float seconds) {
  // Stops a finished ad from completing again, which would queue a second reward.
  if (unit.completed) return;
  // The video holds still while the player is asked whether to give it up.
  if (unit.view.forfeitPrompt && unit.view.forfeitPrompt->activeSelf()) return;
  unit.timer -= seconds;
  if (unit.timer <= 0)
    Complete(format, id, unit);
  else
    ShowCountdown(format, unit);
}

void LocalAdService::ShowCountdown(AdFormat format, const Fullscreen& unit) {
  if (!unit.view.countdown) return;
  // Rounded up, so 4.2 s left shows 5 and 0 never appears while time remains; max turns an
  // overshoot such as -0.1 into 0.
  const int left = static_cast<int>(std::ceil(std::max(unit.timer, 0.f)));
  if (unit.completed)
    unit.view.countdown->text = format == AdFormat::Rewarded ? kRewardEarnedText : "";
  else
    unit.view.countdown->text = (format == AdFormat::Rewarded ? "Reward in " : "Close in ") + std::to_string(left);
}

void LocalAdService::Complete(AdFormat format, const std::string& id, Fullscreen& unit) {
  // Set before ShowCountdown, which then replaces the number with the final text.
  unit.completed = true;
  if (format == AdFormat::Rewarded) {
    const AdInfo info = unit.info;
    Post([this, id, info] { Rewarded.OnAdReceivedRewardEvent.Raise(id, AdReward{"reward", 1}, info); });
  } else if (unit.view.closeButton) {
    unit.view.closeButton->SetActive(true);
  }
  ShowCountdown(format, unit);
}

void LocalAdService::Close(AdFormat format, const std::string& id, Fullscreen& unit) {
  // The root is already gone when a scene change took the ad down.
  if (unit.view.root) engine::Destroy(unit.view.root.get());
  unit.view = {};
  // The unit is free at once, so a handler of the hidden event can load the next ad.
  unit.state = Fullscreen::State::Idle;
  const AdInfo info = unit.info;
  if (format == AdFormat::Rewarded)
    Post([this, id, info] { Rewarded.OnAdHiddenEvent.Raise(id, info); });
  else
    Post([this, id, info] { Interstitial.OnAdHiddenEvent.Raise(id, info); });
}

void LocalAdService::OnClick_Close(AdFormat format, const std::string& id) {
  Units& units = UnitsOf(format);
  auto it = units.find(id);
  if (it == units.end() || it->second.state != Fullscreen::State::Showing) return;
  Fullscreen& unit = it->second;
  if (format == AdFormat::Interstitial && !unit.completed) return;
  // The first early close of a video only asks. Say 12 s remain: the prompt opens and the
  // countdown holds; if the player keeps watching, a second early close goes straight to Close and
  // no reward is queued.
  if (format == AdFormat::Rewarded && !unit.completed && !unit.forfeitAsked && unit.view.forfeitPrompt) {
    unit.forfeitAsked = true;
    unit.view.forfeitPrompt->SetActive(true);
    return;
  }
  Close(format, id, unit);
}

void LocalAdService::OnClick_KeepWatching(const std::string& id) {
  auto it = rewarded_.find(id);
  if (it == rewarded_.end() || it->second.state != Fullscreen::State::Showing) return;
  // Hiding the prompt is what lets RunCountdown go on. forfeitAsked stays set for the rest of this
  // showing.
  if (engine::GameObject* prompt = it->second.view.forfeitPrompt.get()) prompt->SetActive(false);
}

void LocalAdService::OnClick_Forfeit(const std::string& id) {
  auto it = rewarded_.find(id);
  if (it == rewarded_.end() || it->second.state != Fullscreen::State::Showing) return;
  // The countdown held while the prompt was up, so Complete has not run and no reward is queued.
  Close(AdFormat::Rewarded, id, it->second);
}

void LocalAdService::OnClick_Ad(AdFormat format, const std::string& id) {
  Units& units = UnitsOf(format);
  auto it = units.find(id);
  if (it == units.end() || it->second.state != Fullscreen::State::Showing) return;
  const AdInfo info = it->second.info;
  if (format == AdFormat::Rewarded)
    Post([this, id, info] { Rewarded.OnAdClickedEvent.Raise(id, info); });
  else
    Post([this, id, info] { Interstitial.OnAdClickedEvent.Raise(id, info); });
}

// ---- banner

void LocalAdService::CreateBanner(Id id, BannerPosition position) {
  if (!initialized_) {
    PostLoadFailed(AdFormat::Banner, id, {-5601, "The ad service is not initialised"});
    return;
  }
  BannerUnit& banner = banners_[id];
  banner.created = true;
  // Moving a banner means rebuilding it: the strip is dropped here, and RefreshBannerView builds
  // one at the new position if the banner is shown.
  if (banner.view.root && banner.position != position) {
    engine::Destroy(banner.view.root.get());
    banner.view = {};
  }
  banner.position = position;
  RefreshBannerView(id, banner);
  // A failed load leaves both flags false, so calling CreateBanner again starts another attempt.
  if (!banner.loaded && !banner.loading) LoadBanner(banner);
}

void LocalAdService::SetBannerBackgroundColor(Id id, engine::Color color) {
  // The colour may come before CreateBanner: the entry is made here and the colour waits for the
  // strip.
  BannerUnit& banner = banners_[id];
  banner.background = color;
  RefreshBannerView(id, banner);
}

void LocalAdService::ShowBanner(Id id) {
  auto it = banners_.find(id);
  if (it == banners_.end() || !it->second.created) return;
  BannerUnit& banner = it->second;
  // A strip that is already visible keeps its timer, so repeated calls do not put off the next
  // refresh.
  if (!banner.shown) banner.timer = settings.bannerRefreshSeconds;
  banner.shown = true;
  RefreshBannerView(id, banner);
  // An ad that loaded while hidden is paid on its first showing; hiding and showing it again does
  // not pay twice.
  if (banner.loaded && banner.impressionDue) PayBannerImpression(id, banner);
}

void LocalAdService::HideBanner(Id id) {
  auto it = banners_.find(id);
  if (it == banners_.end()) return;
  it->second.shown = false;
  RefreshBannerView(id, it->second);
}

void LocalAdService::OnClick_Banner(const std::string& id) {
  auto it = banners_.find(id);
  if (it == banners_.end() || !it->second.loaded) return;
  const AdInfo info = it->second.info;
  Post([this, id, info] { Banner.OnAdClickedEvent.Raise(id, info); });
}

void LocalAdService::LoadBanner(BannerUnit& banner) {
  banner.loading = true;
  banner.timer = settings.loadSeconds;
}

void LocalAdService::FinishBannerLoad(const std::string& id, BannerUnit& banner) {
  banner.loading = false;
  if (!settings.fills) {
    PostLoadFailed(AdFormat::Banner, id, {204, "No fill"});
    return;
  }
  if (Fails(settings.loadFailChance)) {
    PostLoadFailed(AdFormat::Banner, id, {-1009, "The network did not answer"});
    return;
  }
  banner.loaded = true;
  // Marks the ad as not yet paid; it is paid below if the banner is shown, otherwise by
  // ShowBanner.
  banner.impressionDue = true;
  banner.info = MakeInfo(AdFormat::Banner, id);
  banner.timer = settings.bannerRefreshSeconds;
  PostLoaded(AdFormat::Banner, id, banner.info);
  RefreshBannerView(id, banner);
  if (banner.shown) PayBannerImpression(id, banner);
}

void LocalAdService::TickBanner(const std::string& id, BannerUnit& banner, float seconds) {
  if (banner.loading) {
    banner.timer -= seconds;
    if (banner.timer <= 0) FinishBannerLoad(id, banner);
    return;
  }
  if (banner.shown && !banner.view.root) RefreshBannerView(id, banner);  // a new scene took the old strip
  if (!banner.shown || !banner.loaded) return;
  banner.timer -= seconds;
  if (banner.timer > 0) return;
  // The strip shows a fresh ad: another load and another impression.
  banner.timer = settings.bannerRefreshSeconds;
  // A refresh swaps the ad at once, without the loading state or the chance of failure that a
  // first load has.
  banner.info = MakeInfo(AdFormat::Banner, id);
  PostLoaded(AdFormat::Banner, id, banner.info);
  PayBannerImpression(id, banner);
}

void LocalAdService::RefreshBannerView(const std::string& id, BannerUnit& banner) {
  if (!banner.view.root) {
    // No strip is built until the banner is both created and shown. If the overlay is missing,
    // TickBanner tries again on later frames.
    if (!banner.created || !banner.shown) return;
    engine::GameObject* overlay = Overlay();
    if (!overlay) return;
    engine::Ref<LocalAdService> self(this);
    banner.view = BuildBanner(overlay, banner.position, [self, id] {
      if (self) self->OnClick_Banner(id);
    });
  }
  banner.view.root->SetActive(banner.shown);
  banner.view.background->color = banner.background;
  banner.view.label->text = banner.loaded ? "Ad - " + banner.info.networkName : "";
}

void LocalAdService::PayBannerImpression(const std::string& id, BannerUnit& banner) {
  banner.impressionDue = false;
  RecordImpression(AdFormat::Banner);
  PostRevenue(AdFormat::Banner, id, banner.info);
}

}  // namespace platform
