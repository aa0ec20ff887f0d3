/*
 * Turns each kind of report into a plain name and passes it to Send, which drops empty names and
 * logs the rest with an empty parameter object.
 */
#include "game/services/analytics_manager.h"

#include "platform/analytics/analytics_service.h"

void AnalyticsManager::Send(std::string_view name) {
  if (name.empty()) return;
  platform::AnalyticsService::Current().LogEvent(name, platform::EventParams::object());
}

void AnalyticsManager::SendEvent(AnalyticsEvent e) { Send(AnalyticsEventName(e)); }

void AnalyticsManager::SendEvent(AnalyticsEvent e, int number) {
  const std::string_view name = AnalyticsEventName(e);
  // Checked before the number is appended; otherwise an unknown event with 3 would go out as "3".
  if (name.empty()) return;
  Send(std::string(name) + std::to_string(number));
}

void AnalyticsManager::SendJoinToABTestPanel(std::string_view cohortName) {
  Send("JoinABTestPanel" + std::string(cohortName));
}

void AnalyticsManager::OnClick_SendEvent(std::string_view eventName) { Send(eventName); }
