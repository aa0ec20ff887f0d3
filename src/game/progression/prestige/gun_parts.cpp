/*
 * Sums the tier steps under a slowly growing factor, then adds the boost's percentage.
 */
#include "game/progression/prestige/gun_parts.h"

namespace Prestige {

int32_t GunPartsFor(int32_t highestTier, float multiplier, int32_t betterBoostLevel) {
  if (highestTier < kFirstPayingTier) return 0;
  float m = multiplier;
  float sum = 0;
  // Tier 8 at multiplier 1 gives 0 + 1.015 + 2.06 = 3.075, so 3 parts.
  for (int32_t i = 0; i <= highestTier - 6; ++i) {
    sum += m * static_cast<float>(i);
    m += 0.015f;
  }
  int32_t parts = static_cast<int32_t>(sum);
  // The extra is cut to whole parts: 3 parts at level 10 gain nothing.
  if (betterBoostLevel > 0)
    parts += static_cast<int32_t>(static_cast<float>(parts) / 100.f * static_cast<float>(betterBoostLevel));
  return parts;
}

}  // namespace Prestige
