#pragma once
// Where features report gameplay moments. Each report goes to the analytics service under the
// event's name, without parameters.
#include <string>
#include <string_view>

#include "engine/singleton_behaviour.h"
#include "game/services/analytics_event.h"

class AnalyticsManager : public engine::SingletonBehaviour<AnalyticsManager> {
 public:
  // The name of the build's version event, which nothing sends.
  std::string versionEvent = "Version 1.10";

  void SendEvent(AnalyticsEvent e);
  // The number follows the name directly: DailyReward_Day with 3 is "DailyReward_Day3".
  void SendEvent(AnalyticsEvent e, int number);
  // "JoinABTestPanel" followed directly by the test's id.
  void SendJoinToABTestPanel(std::string_view cohortName);
  // Developer button: the name as typed.
  void OnClick_SendEvent(std::string_view eventName);

 private:
  static void Send(std::string_view name);
};
