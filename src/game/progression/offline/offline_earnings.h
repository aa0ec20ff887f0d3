#pragma once
// The arithmetic of a return: how long the player was away, how much of it double production
// covered, and what the board earned meanwhile.
#include <cstdint>
#include <optional>

#include "engine/date_time.h"

namespace Offline {

inline constexpr int32_t kFillAfterSeconds = 60;
inline constexpr int32_t kPanelAfterSeconds = 180;
// Double production never runs further ahead than this; a stored end beyond it came from a clock
// moved back.
inline constexpr int64_t kLongestBoostTicks = (2 * 60 + 10) * engine::TimeSpan::TicksPerMinute;
inline constexpr int64_t kBoostCapTicks = 2 * engine::TimeSpan::TicksPerHour;

struct AwayTime {
  int32_t awaySeconds = 0;   // whole seconds since the quit, never negative
  int32_t boostSeconds = 0;  // whole seconds of it that double production still covered
};

// Whole seconds of a span, clamped into 0 .. int32 max.
int32_t WholeSeconds(engine::TimeSpan span);

// `boostEnd` is the stored end of double production, if one could be read.
AwayTime MeasureAway(engine::DateTime quit, engine::DateTime now, std::optional<engine::DateTime> boostEnd);

// Coins for `paidSeconds` away: 2 x share % of what `producedPerTick` (one 2 s tick of the whole
// board) makes in that time, plus a quarter of that for the covered share of double production.
double EarnedCoins(double producedPerTick, int32_t paidSeconds, int32_t sharePercent, int32_t boostSeconds);

}  // namespace Offline
