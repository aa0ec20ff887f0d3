/*
 * Keeps a written log of what the game asks for and turns the test's commands into ad events. The
 * two sides meet only in plain fields: a load request is just recorded, and the unit becomes ready
 * when the test calls CompleteLoad. Showing an ad clears that readiness but raises no event, so
 * the test calls Display, Reward and Hide itself, in the order it wants to try. Events go through
 * the base class's posting functions instead of being raised inside the call.
 */
#include "platform/ads/scripted_ad_service.h"

#include <algorithm>

namespace platform {

void ScriptedAdService::SetSdkKey(const std::string& key) {
  sdkKey = key;
  Record("SetSdkKey " + key);
}

// Leaves initialized as it is; ReportInitialized is what ends the start.
void ScriptedAdService::InitializeSdk() { Record("InitializeSdk"); }

void ScriptedAdService::LoadRewardedAd(Id id) { Record("LoadRewardedAd " + id); }

bool ScriptedAdService::IsRewardedAdReady(Id id) const {
  // A unit that was never loaded has no entry and counts as not ready; find also avoids adding
  // one.
  auto it = ready.find(id);
  return it != ready.end() && it->second;
}

void ScriptedAdService::ShowRewardedAd(Id id) {
  Record("ShowRewardedAd " + id);
  // One load allows one show. The flag drops even if the unit was not ready, and the call is still
  // recorded.
  ready[id] = false;
}

void ScriptedAdService::LoadInterstitial(Id id) { Record("LoadInterstitial " + id); }

// Both full-screen formats share the ready map, so an id used for both would share its readiness
// too.
bool ScriptedAdService::IsInterstitialReady(Id id) const { return IsRewardedAdReady(id); }

void ScriptedAdService::ShowInterstitial(Id id) {
  Record("ShowInterstitial " + id);
  ready[id] = false;
}

void ScriptedAdService::CreateBanner(Id id, BannerPosition position) {
  Record("CreateBanner " + id);
  // Only the latest position is kept, whichever unit it was for; the colour below works the same
  // way.
  bannerPosition = position;
}

void ScriptedAdService::SetBannerBackgroundColor(Id id, engine::Color color) {
  Record("SetBannerBackgroundColor " + id);
  bannerColor = color;
}

void ScriptedAdService::ShowBanner(Id id) {
  Record("ShowBanner " + id);
  bannerShown[id] = true;
}

void ScriptedAdService::HideBanner(Id id) {
  Record("HideBanner " + id);
  bannerShown[id] = false;
}

void ScriptedAdService::ReportInitialized() {
  // The flag changes at once while the event waits in the queue, so IsInitialized is already true
  // when listeners hear of it.
  initialized = true;
  Post([this] { Sdk.OnSdkInitializedEvent.Raise(SdkConfiguration{}); });
}

void ScriptedAdService::CompleteLoad(AdFormat format, const std::string& id) {
  const AdInfo info = InfoFor(format, id);
  // Set before the event is posted, so a listener that asks about the unit finds it ready. Banners
  // have no readiness to track.
  if (format != AdFormat::Banner) ready[id] = true;
  PostLoaded(format, id, info);
}

void ScriptedAdService::FailLoad(AdFormat format, const std::string& id, std::string message) {
  const AdError error{204, std::move(message)};
  // A failed load also withdraws an earlier success for the same unit.
  if (format != AdFormat::Banner) ready[id] = false;
  PostLoadFailed(format, id, error);
}

// A banner has no such event, so nothing is posted for one; Display and Hide treat it alike.
void ScriptedAdService::FailDisplay(AdFormat format, const std::string& id) {
  const AdError error{-23, "Failed to display"};
  const AdInfo info = InfoFor(format, id);
  if (format == AdFormat::Rewarded)
    Post([this, id, error, info] { Rewarded.OnAdDisplayFailedEvent.Raise(id, error, info); });
  else if (format == AdFormat::Interstitial)
    Post([this, id, error, info] { Interstitial.OnAdDisplayFailedEvent.Raise(id, error, info); });
}

void ScriptedAdService::Display(AdFormat format, const std::string& id) {
  const AdInfo info = InfoFor(format, id);
  if (format == AdFormat::Rewarded)
    Post([this, id, info] { Rewarded.OnAdDisplayedEvent.Raise(id, info); });
  else if (format == AdFormat::Interstitial)
    Post([this, id, info] { Interstitial.OnAdDisplayedEvent.Raise(id, info); });
}

void ScriptedAdService::Click(AdFormat format, const std::string& id) {
  const AdInfo info = InfoFor(format, id);
  switch (format) {
    case AdFormat::Rewarded:
      Post([this, id, info] { Rewarded.OnAdClickedEvent.Raise(id, info); });
      break;
    case AdFormat::Interstitial:
      Post([this, id, info] { Interstitial.OnAdClickedEvent.Raise(id, info); });
      break;
    case AdFormat::Banner:
      Post([this, id, info] { Banner.OnAdClickedEvent.Raise(id, info); });
      break;
  }
}

void ScriptedAdService::Hide(AdFormat format, const std::string& id) {
  const AdInfo info = InfoFor(format, id);
  if (format == AdFormat::Rewarded)
    Post([this, id, info] { Rewarded.OnAdHiddenEvent.Raise(id, info); });
  else if (format == AdFormat::Interstitial)
    Post([this, id, info] { Interstitial.OnAdHiddenEvent.Raise(id, info); });
}

void ScriptedAdService::Reward(const std::string& id) {
  const AdInfo info = InfoFor(AdFormat::Rewarded, id);
  Post([this, id, info] { Rewarded.OnAdReceivedRewardEvent.Raise(id, AdReward{"coins", 1}, info); });
}

void ScriptedAdService::PayRevenue(AdFormat format, const std::string& id, std::optional<AdInfo> info) {
  // Passed on as given, without InfoFor, so a test can also try an impression that has no
  // information.
  PostRevenue(format, id, info);
}

void ScriptedAdService::Collapse(const std::string& id) {
  const AdInfo info = InfoFor(AdFormat::Banner, id);
  Post([this, id, info] { Banner.OnAdCollapsedEvent.Raise(id, info); });
}

void ScriptedAdService::Expand(const std::string& id) {
  const AdInfo info = InfoFor(AdFormat::Banner, id);
  Post([this, id, info] { Banner.OnAdExpandedEvent.Raise(id, info); });
}

AdInfo ScriptedAdService::InfoFor(AdFormat format, const std::string& id) {
  AdInfo info;
  info.adUnitIdentifier = id;
  info.adFormat = AdFormatName(format);
  info.networkName = "ScriptedNetwork";
  info.revenue = 0.01;
  return info;
}

int ScriptedAdService::CallCount(std::string_view call) const {
  // Compares whole entries: after a load of unit "a", "LoadRewardedAd a" counts 1 and
  // "LoadRewardedAd" counts 0.
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

void ScriptedAdService::SetHasUserConsent(bool consent) {
  Record(std::string("SetHasUserConsent ") + (consent ? "true" : "false"));
  hasUserConsent = consent;
}

void ScriptedAdService::ShowCmpForExistingUser(std::function<void()> done) {
  Record("ShowCmpForExistingUser");
  // Only the callback is queued. The consent stays unchanged unless the test or the game sets it.
  Post(std::move(done));
}

}  // namespace platform
