#pragma once
// The gun parts a prestige pays for the highest tier of the run, in the single precision the
// reward has always been counted in.
#include <cstdint>

namespace Prestige {

inline constexpr int32_t kFirstPayingTier = 7;

// `multiplier` is the gun-parts upgrade's factor, `betterBoostLevel` the level of the boost upgrade.
int32_t GunPartsFor(int32_t highestTier, float multiplier, int32_t betterBoostLevel);

}  // namespace Prestige
