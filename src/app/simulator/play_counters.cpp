/*
 * Puts itself in place of the current analytics service for its lifetime and counts from the
 * events and ad rewards that reach it.
 */
#include "app/simulator/play_counters.h"

#include "game/monetisation/max_manager.h"
#include "game/services/analytics_event.h"

PlayCounters::PlayCounters() : previous_(&platform::AnalyticsService::Current()) {
  platform::AnalyticsService::Use(this);
}

// Puts back the service found at construction, so that one must outlive this object, and nested
// counters must end in reverse order.
PlayCounters::~PlayCounters() { platform::AnalyticsService::Use(previous_); }

// Call once per loaded scene: a second call on the same service would count its videos twice.
void PlayCounters::WatchAdService() {
  MaxManager* max = MaxManager::Existing();
  if (!max || !max->mediation) return;
  // The ad service ends with the session, and its handlers with it.
  max->mediation->Rewarded.OnAdReceivedRewardEvent.Subscribe(
      [this](const std::string&, const platform::AdReward&, const platform::AdInfo&) { ++videos_; });
}

void PlayCounters::CheckAndFixDependenciesAsync(std::function<void(platform::DependencyStatus)> done) {
  done(platform::DependencyStatus::Available);
}

// Other events are dropped.
void PlayCounters::LogEvent(std::string_view name, const platform::EventParams&) {
  if (name == AnalyticsEventName(AnalyticsEvent::ApplyPrestige)) ++prestiges_;
}
