/*
 * Stands in for a social network by writing to a local file. Activations go into the same file as
 * the analytics events, in the same shape.
 */
#include "platform/social/desktop_social_sdk.h"

#include "engine/date_time.h"
#include "engine/files.h"
#include "platform/analytics/desktop_analytics_service.h"
#include "platform/analytics/json_lines_file.h"

namespace platform {

void DesktopSocialSdk::Init(std::function<void()> onInitialized) {
  // Set before the callback, which runs inside this call and so already sees the SDK as
  // initialised.
  initialized_ = true;
  if (onInitialized) onInitialized();
}

void DesktopSocialSdk::ActivateApp() {
  nlohmann::ordered_json record;
  record["time"] = engine::Clock::Current().UtcNow().ToIso8601Utc();
  record["event"] = "app_activated";
  record["params"] = nlohmann::ordered_json::object();
  AppendJsonLine(engine::DataFolder::File(DesktopAnalyticsService::FileName), record);
}

}  // namespace platform
