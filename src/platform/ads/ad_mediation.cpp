/*
 * Implements the event queue that the ad services build on. A service posts closures that raise
 * events; Update advances the service, then runs the queued closures in order. The helpers for
 * loads, failures and revenue choose the event set that belongs to the ad format.
 */
#include "platform/ads/ad_mediation.h"

#include <utility>

#include "engine/time.h"

namespace platform {

void AdMediation::Update() {
  // Ticking first means that events posted by this tick go out in the same frame.
  Tick(engine::Time::unscaledDeltaTime());
  // Handlers may call back into the service; what they cause waits for the next frame.
  std::vector<std::function<void()>> due = std::move(posted_);
  // A moved-from vector has unspecified contents, so it is emptied explicitly before handlers post
  // into it.
  posted_.clear();
  for (auto& raise : due) raise();
}

void AdMediation::Post(std::function<void()> raise) { posted_.push_back(std::move(raise)); }

void AdMediation::PostLoaded(AdFormat format, const std::string& id, const AdInfo& info) {
  switch (format) {
    case AdFormat::Rewarded:
      // The closure copies the id and the info, because the caller's references may be gone when
      // it runs.
      Post([this, id, info] { Rewarded.OnAdLoadedEvent.Raise(id, info); });
      break;
    case AdFormat::Interstitial:
      Post([this, id, info] { Interstitial.OnAdLoadedEvent.Raise(id, info); });
      break;
    case AdFormat::Banner:
      Post([this, id, info] { Banner.OnAdLoadedEvent.Raise(id, info); });
      break;
  }
}

void AdMediation::PostLoadFailed(AdFormat format, const std::string& id, const AdError& error) {
  switch (format) {
    case AdFormat::Rewarded:
      Post([this, id, error] { Rewarded.OnAdLoadFailedEvent.Raise(id, error); });
      break;
    case AdFormat::Interstitial:
      Post([this, id, error] { Interstitial.OnAdLoadFailedEvent.Raise(id, error); });
      break;
    case AdFormat::Banner:
      Post([this, id, error] { Banner.OnAdLoadFailedEvent.Raise(id, error); });
      break;
  }
}

void AdMediation::PostRevenue(AdFormat format, const std::string& id, const std::optional<AdInfo>& report) {
  switch (format) {
    case AdFormat::Rewarded:
      // An empty report is passed on as it is, so listeners must check it before reading.
      Post([this, id, report] { Rewarded.OnAdRevenuePaidEvent.Raise(id, report); });
      break;
    case AdFormat::Interstitial:
      Post([this, id, report] { Interstitial.OnAdRevenuePaidEvent.Raise(id, report); });
      break;
    case AdFormat::Banner:
      Post([this, id, report] { Banner.OnAdRevenuePaidEvent.Raise(id, report); });
      break;
  }
}

}  // namespace platform
