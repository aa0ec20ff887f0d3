/*
 * Turns a video type into its text by using the enumeration's number as an index into a fixed
 * table, with a range check in front so that a stray number gives an empty view.
 */
#include "game/monetisation/video_type.h"

#include <array>

std::string_view VideoTypeName(VideoType type) {
  // The position in this table is the only link to the enumeration: a name's index must equal its
  // enumerator's value, so both lists change together, along with the count. A name too many fails
  // to compile, but one too few goes unnoticed and leaves an empty name at the end. The views
  // point at string literals, so a returned name stays valid for the whole run.
  static constexpr std::array<std::string_view, kVideoTypeCount> kNames = {"DoubleCoinsProduction",
                                                                           "MysteryBox",
                                                                           "GetMinionFromShop",
                                                                           "WelcomeBack",
                                                                           "CoinsBox",
                                                                           "PickABoxMinigame",
                                                                           "ReduceDailyTimer",
                                                                           "DoublePinata",
                                                                           "Ticket",
                                                                           "WeaponBox",
                                                                           "TwoInOne",
                                                                           "MagnetBox",
                                                                           "DiscoBomb",
                                                                           "LevelUp",
                                                                           "PrestigeBoost",
                                                                           "SpeedBoostBox",
                                                                           "NotEnoughCoinsUpgrade",
                                                                           "ExtendBonus",
                                                                           "SuperUpgrade",
                                                                           "GoldenWeaponsBox",
                                                                           "RoundBooster",
                                                                           "UnlockCell",
                                                                           "PinataHead",
                                                                           "FlyingItem",
                                                                           "FasterWeaponsUpgradeForAds",
                                                                           "WeaponsUpgradeForAds",
                                                                           "ProfitUpgradeForAds"};
  // The signed number lets one test catch both ends: 26 gives "ProfitUpgradeForAds", while -1 and
  // 27 give the empty view instead of reading outside the table.
  const auto i = static_cast<int32_t>(type);
  return i >= 0 && i < kVideoTypeCount ? kNames[i] : std::string_view{};
}
