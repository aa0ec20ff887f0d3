/*
 * Forwards the storm interval and the passed-storm count to the MoreStorms upgrade, looked up anew
 * on every call.
 */
#include "game/boosters/storm/storm_interval.h"

#include "engine/log.h"
#include "game/progression/upgrades/gem_upgrades.h"
#include "game/progression/upgrades/upgrades_manager.h"

namespace GemsRain {

namespace {
constexpr float kFirstInterval = 180;

Upgrades::For_Gems::MoreStorms* Storms() {
  auto* storms = UpgradesManager::At<Upgrades::For_Gems::MoreStorms>(UpgradeSlot::MoreStorms);
  if (!storms) engine::Log::Error("No storms upgrade at list position 10");
  return storms;
}
}  // namespace

float TimeBetweenStorms() {
  const auto* storms = Storms();
  return storms ? storms->GetTimeBetweenStorms() : kFirstInterval;
}

void CountPassedStorm() {
  // Without the upgrade the storm goes uncounted; Storms has already logged the error.
  if (auto* storms = Storms()) storms->OnStormEnded();
}

}  // namespace GemsRain
