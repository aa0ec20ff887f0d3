#pragma once
// Rarity levels, the tier groups of the collection and what weapon experience buys.
#include <cstdint>

namespace MinionsCollection {

inline constexpr int32_t kMaxRarity = 6;
inline constexpr int32_t kTierCount = 505;
inline constexpr int32_t kCategoryCount = 5;
inline constexpr int32_t kTiersPerCategory = 101;

// 1.2 to 1.7 for levels 1 to 6, single-precision values read as double; 1 for any other level.
double GetProduceCoinsFactor(int32_t rarityLevel);
// 0 normal, 1 bronze, 2 silver, 3 gold, 4 diamond; -1 outside the tiers.
int32_t CategoryOf(int32_t tier);
inline int32_t FirstTierOf(int32_t category) { return category * kTiersPerCategory; }
// The weapon experience a tier's group is worth: 1 to 5; 1 outside the tiers.
int32_t CategoryValue(int32_t tier);
// Experience per rarity level of a tier: 1 up to tier 11, then one more every ten tiers.
int32_t WExpCost(int32_t tier);

}  // namespace MinionsCollection
