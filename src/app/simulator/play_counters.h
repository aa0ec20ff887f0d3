#pragma once
// What the game reports but does not keep, counted over every session of a simulated player:
// prestiges taken, from the analytics events, and videos watched to their reward, from the ad
// service. While it lives it is the analytics service, so a simulation writes no analytics lines.
#include <string_view>

#include "platform/analytics/analytics_service.h"

class PlayCounters : public platform::AnalyticsService {
 public:
  PlayCounters();
  ~PlayCounters() override;
  PlayCounters(const PlayCounters&) = delete;
  PlayCounters& operator=(const PlayCounters&) = delete;

  // Counts the videos of the ad service of the scene just loaded.
  void WatchAdService();

  int prestiges() const { return prestiges_; }
  int videos() const { return videos_; }

  void CheckAndFixDependenciesAsync(std::function<void(platform::DependencyStatus)> done) override;
  void CreateDefaultInstance() override { started_ = true; }
  bool Started() const override { return started_; }
  void LogEvent(std::string_view name, const platform::EventParams& params) override;

 private:
  platform::AnalyticsService* previous_;
  bool started_ = false;
  int prestiges_ = 0;
  int videos_ = 0;
};
