/*
 * Turns an event into its reported name by indexing a table made from the same macro list as the
 * enumeration, so both share one order.
 */
#include "game/services/analytics_event.h"

#include <array>

namespace {
constexpr std::array<std::string_view, kAnalyticsEventCount> kNames = {
#define IA_ANALYTICS_EVENT_NAME(name) #name,
    IA_ANALYTICS_EVENTS(IA_ANALYTICS_EVENT_NAME)
#undef IA_ANALYTICS_EVENT_NAME
};
}  // namespace

std::string_view AnalyticsEventName(AnalyticsEvent e) {
  const auto index = static_cast<int32_t>(e);
  if (index < 0 || index >= kAnalyticsEventCount) return {};
  return kNames[static_cast<size_t>(index)];
}
