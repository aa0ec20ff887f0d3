/*
 * Answers the dependency check at once when a status is set, otherwise holds the callback for
 * CompleteCheck.
 */
#include "platform/analytics/recording_analytics_service.h"

namespace platform {

void RecordingAnalyticsService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  if (status) {
    if (done) done(*status);
    return;
  }
  pending_ = std::move(done);
}

void RecordingAnalyticsService::CompleteCheck(DependencyStatus result) {
  // The member is emptied before the call, so a callback that checks again can leave a new one
  // pending.
  auto done = std::move(pending_);
  pending_ = nullptr;
  if (done) done(result);
}

void RecordingAnalyticsService::LogEvent(std::string_view name, const EventParams& params) {
  if (!Started()) return;
  events.push_back({std::string(name), params});
}

}  // namespace platform
