/*
 * Appends each event logged while the service is started to a file in the data folder, one JSON
 * record at a time, and answers the dependency check with Available before that call returns.
 */
#include "platform/analytics/desktop_analytics_service.h"

#include <string>

#include "engine/date_time.h"
#include "engine/files.h"
#include "platform/analytics/json_lines_file.h"

namespace platform {

void DesktopAnalyticsService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  if (done) done(DependencyStatus::Available);
}

void DesktopAnalyticsService::LogEvent(std::string_view name, const EventParams& params) {
  if (!started_) return;
  EventParams record;
  record["time"] = engine::Clock::Current().UtcNow().ToIso8601Utc();
  record["event"] = std::string(name);
  // Null, an array or a plain value becomes {}, so "params" is an object in every record.
  record["params"] = params.is_object() ? params : EventParams::object();
  AppendJsonLine(engine::DataFolder::File(FileName), record);
}

}  // namespace platform
