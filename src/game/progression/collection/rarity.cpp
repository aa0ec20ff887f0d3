/*
 * Pure arithmetic on tiers and rarity levels, with out-of-range input answered by a fallback value
 * instead of an error.
 */
#include "game/progression/collection/rarity.h"

namespace MinionsCollection {

double GetProduceCoinsFactor(int32_t rarityLevel) {
  switch (rarityLevel) {
    case 1:
      // The float 1.2f widened to double is about 1.20000005, so writing 1.2 would change the
      // produced amounts slightly.
      return static_cast<double>(1.2f);
    case 2:
      return static_cast<double>(1.3f);
    case 3:
      return static_cast<double>(1.4f);
    case 4:
      return static_cast<double>(1.5f);
    case 5:
      return static_cast<double>(1.6f);
    case 6:
      return static_cast<double>(1.7f);
    default:
      return 1;
  }
}

int32_t CategoryOf(int32_t tier) {
  if (tier < 0 || tier >= kTierCount) return -1;
  return tier / kTiersPerCategory;
}

int32_t CategoryValue(int32_t tier) {
  const int32_t category = CategoryOf(tier);
  return category < 0 ? 1 : category + 1;
}

int32_t WExpCost(int32_t tier) {
  if (tier < 12) return 1;
  // Integer division makes the steps: tiers 12 to 21 cost 2, tier 22 costs 3 and the last tier,
  // 504, costs 51.
  return 2 + (tier - 12) / 10;
}

}  // namespace MinionsCollection
