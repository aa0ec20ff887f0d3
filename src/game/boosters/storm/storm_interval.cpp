#include "game/boosters/storm/storm_interval.h"

#include <algorithm>
#include <cstdint>

#include "engine/prefs.h"

namespace GemsRain {

namespace {
// Until the upgrades are in the game, their stored level and storm count are read here directly.
constexpr const char* kLevelKey = "UpgradeMoreStormsLevel";
constexpr const char* kPassedStormsKey = "PassedStormsCount";

float UpgradeTimeBetweenStorms() {
  const int32_t passed = engine::Prefs::GetInt(kPassedStormsKey, 0);
  const int32_t level = engine::Prefs::GetInt(kLevelKey, 0);
  float seconds = passed <= 0 ? 180.f : passed == 1 ? 240.f : 300.f;
  for (int32_t i = 0; i < level; ++i) seconds -= 6;
  return seconds;
}
}  // namespace

float TimeBetweenStorms() { return std::max(kShortestTimeBetweenStorms, UpgradeTimeBetweenStorms()); }

void CountPassedStorm() {
  engine::Prefs::SetInt(kPassedStormsKey, std::max(0, engine::Prefs::GetInt(kPassedStormsKey, 0)) + 1);
}

}  // namespace GemsRain
