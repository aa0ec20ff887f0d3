#pragma once
// Analytics for tests: records what the game logs, and answers the dependency check as the test
// chooses, at once or when the test completes it.
#include <optional>
#include <string>
#include <vector>

#include "platform/analytics/analytics_service.h"

namespace platform {

class RecordingAnalyticsService : public AnalyticsService {
 public:
  struct Event {
    std::string name;
    EventParams params;
  };

  // The answer to the dependency check; nullopt keeps the check pending until CompleteCheck.
  std::optional<DependencyStatus> status = DependencyStatus::Available;
  std::vector<Event> events;
  int instancesCreated = 0;

  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
  void CreateDefaultInstance() override { ++instancesCreated; }
  bool Started() const override { return instancesCreated > 0; }
  void LogEvent(std::string_view name, const EventParams& params) override;

  bool CheckPending() const { return static_cast<bool>(pending_); }
  void CompleteCheck(DependencyStatus result);

 private:
  std::function<void(DependencyStatus)> pending_;
};

}  // namespace platform
