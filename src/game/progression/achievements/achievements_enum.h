#pragma once
// The achievements, in list order.
#include <cstdint>
#include <optional>
#include <string_view>

enum class AchievementsEnum : int32_t {
  MergeExplorer = 0,  // new weapon tiers discovered
  NoviceMerger = 1,   // merges
  TinySpender = 2,    // weapons bought in the shop
  LittleFarmer = 3,   // coin payouts of the weapons on the board
  GottaTapFast = 4,   // taps on crates and reward boxes
  Unpacker = 5,       // crates opened into weapons
  MysteryHero = 6,    // mystery boxes opened
};
inline constexpr int32_t kAchievementsCount = 7;

std::string_view AchievementName(AchievementsEnum e);
std::optional<AchievementsEnum> AchievementFromName(std::string_view name);
