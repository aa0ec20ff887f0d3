/*
 * Turns the levels of the X-coin upgrades into a gun-parts multiplier, a paid offline period and a
 * wait between storms. Each result is built by one addition or subtraction per level, and the wait
 * also depends on a stored count of storms.
 */
#include "game/progression/upgrades/gem_upgrades.h"

#include <algorithm>

#include "engine/store/prefs.h"
#include "game/board/save/stored_value.h"

namespace Upgrades::For_Gems {

float MoreGold::GetGoldPrestigeMultiplier() const {
  float multiplier = 1;
  for (int32_t i = 0; i < CurrentLevel; ++i) multiplier += 0.05f;
  return multiplier;
}

float OfflineProduction::GetCurrentOfflinePeriod() const {
  float seconds = 7200;
  for (int32_t i = 0; i < CurrentLevel; ++i) seconds += 1800;
  return seconds;
}

void MoreStorms::LoadLevel() {
  UpgradeBase::LoadLevel();
  passedStormsCount = ReadStoredCount(kPassedStormsKey);
}

float MoreStorms::GetTimeBetweenStorms() const {
  // The count picks the starting wait: with no storm passed, level 3 gives 180 - 18 = 162 s.
  float seconds = 0;
  if (passedStormsCount == 0)
    seconds = frequencyPinataFirst;
  else if (passedStormsCount == 1)
    seconds = frequencyPinataSecond;
  else if (passedStormsCount >= 2)
    seconds = frequencyPinataThird;
  for (int32_t i = 0; i < CurrentLevel; ++i) seconds -= 6;
  return std::max(kShortestTimeBetweenStorms, seconds);
}

void MoreStorms::OnStormEnded() {
  // Stored at once, so the longer waits of later storms survive a restart.
  passedStormsCount = SaturatingAdd(passedStormsCount, 1);
  engine::Prefs::SetInt(kPassedStormsKey, passedStormsCount);
}

}  // namespace Upgrades::For_Gems
