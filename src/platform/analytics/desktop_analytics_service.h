#pragma once
// Analytics on the desktop: each event becomes one line of analytics.jsonl in the data folder,
// {"time": ISO-8601 UTC, "event": NAME, "params": {...}}.
#include "platform/analytics/analytics_service.h"

namespace platform {

class DesktopAnalyticsService : public AnalyticsService {
 public:
  static constexpr std::string_view FileName = "analytics.jsonl";

  // Always available; completes at once.
  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
  void CreateDefaultInstance() override { started_ = true; }
  bool Started() const override { return started_; }
  void LogEvent(std::string_view name, const EventParams& params) override;

 private:
  bool started_ = false;
};

}  // namespace platform
