/*
 * Turns a number of seconds into clock text, rounding first and carrying a full minute afterwards.
 */
#include "game/boosters/storm/storm_clock.h"

#include <cmath>
#include <cstdio>

namespace GemsRain {

std::string ClockText(float seconds) {
  // NaN and infinity count as 0 too.
  const double v = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
  long minutes = static_cast<long>(std::floor(v / 60));
  long rest = std::lrint(std::fmod(v, 60.0));
  if (rest >= 60) {
    rest -= 60;
    ++minutes;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%02ld:%02ld", minutes, rest);
  return text;
}

}  // namespace GemsRain
