/*
 * Works only from its arguments, with no clock or storage of its own: MeasureAway turns moments
 * into clamped seconds, the form EarnedCoins expects.
 */
#include "game/progression/offline/offline_earnings.h"

#include <algorithm>
#include <limits>

namespace Offline {

int32_t WholeSeconds(engine::TimeSpan span) {
  const int64_t seconds = span.ticks / engine::TimeSpan::TicksPerSecond;
  // A clock moved back gives a negative span, which counts as 0 seconds.
  return static_cast<int32_t>(std::clamp<int64_t>(seconds, 0, std::numeric_limits<int32_t>::max()));
}

AwayTime MeasureAway(engine::DateTime quit, engine::DateTime now, std::optional<engine::DateTime> boostEnd) {
  AwayTime away;
  away.awaySeconds = WholeSeconds(now - quit);
  if (boostEnd && *boostEnd >= quit) {
    engine::TimeSpan left = *boostEnd - quit;
    // Three hours left is cut to two, while 2 h 5 min passes unchanged.
    if (left.ticks > kLongestBoostTicks) left = {kBoostCapTicks};
    away.boostSeconds = std::min(WholeSeconds(left), away.awaySeconds);
  }
  return away;
}

double EarnedCoins(double producedPerTick, int32_t paidSeconds, int32_t sharePercent, int32_t boostSeconds) {
  if (paidSeconds <= 0) return 0;
  // For 10 per tick, 100 s and 50 percent this is 250, doubled to 500; 50 boosted seconds then add
  // 62.5.
  double earned = producedPerTick * 0.5 * paidSeconds / 100 * sharePercent;
  earned = earned + earned;
  if (boostSeconds >= 1 && earned > 0) {
    const float covered = static_cast<float>(boostSeconds) / static_cast<float>(paidSeconds);
    const double bonus = earned * covered * 0.25;
    if (bonus > 0) earned = earned + bonus;
  }
  return earned;
}

}  // namespace Offline
