/*
 * Maps achievements to their text names and back through one table indexed by the enum value.
 */
#include "game/progression/achievements/achievements_enum.h"

#include <array>

namespace {
constexpr std::array<std::string_view, kAchievementsCount> kNames = {
    "MergeExplorer", "NoviceMerger", "TinySpender", "LittleFarmer", "GottaTapFast", "Unpacker", "MysteryHero"};
}  // namespace

std::string_view AchievementName(AchievementsEnum e) {
  const auto i = static_cast<size_t>(e);
  // A negative value becomes a huge size_t, so it fails this check too and yields an empty view.
  return i < kNames.size() ? kNames[i] : std::string_view{};
}

std::optional<AchievementsEnum> AchievementFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<AchievementsEnum>(i);
  return std::nullopt;
}
