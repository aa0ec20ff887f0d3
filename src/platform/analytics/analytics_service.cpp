/*
 * Decides which analytics service callers reach through one shared pointer, falling back to a
 * built-in desktop service while the pointer is null, and gives dependency statuses their names.
 */
#include "platform/analytics/analytics_service.h"

#include "platform/analytics/desktop_analytics_service.h"

namespace platform {

namespace {
AnalyticsService* g_chosen = nullptr;
}

std::string_view DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::Missing:
      return "Missing";
    case DependencyStatus::Outdated:
      return "Outdated";
    case DependencyStatus::Failed:
      return "Failed";
  }
  return "Unknown";
}

AnalyticsService& AnalyticsService::Current() {
  // Created on the first call and kept, so its state survives a switch to another service and
  // back.
  static DesktopAnalyticsService desktop;
  return g_chosen ? *g_chosen : desktop;
}

void AnalyticsService::Use(AnalyticsService* service) { g_chosen = service; }

}  // namespace platform
