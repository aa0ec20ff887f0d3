/*
 * Supplies the statistics rows as a fixed table in which each entry carries a function that
 * formats its value when called. The functions read the live singletons and cache nothing, so
 * calling one again gives the present number. Where a singleton is absent they fall back to a
 * default instead of failing. The view builds one cell per entry and passes the function on to the
 * panel, which calls it at each refresh.
 */
#include "game/progression/statistics/statistics_figures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/date_time.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/sell/sell_slot.h"
#include "game/board/state/game_manager.h"
#include "game/board/state/statistics.h"
#include "game/board/state/utilities.h"
#include "game/progression/achievements/achievements.h"
#include "game/progression/upgrades/gem_upgrades.h"
#include "game/progression/upgrades/upgrades_manager.h"

namespace {

const StatisticsFigures& Figures() {
  // Static because a reference to it is returned; it stands in with default figures while there is
  // no Statistics.
  static const StatisticsFigures kNone;
  const Statistics* statistics = Statistics::Instance();
  return statistics ? statistics->figures() : kNone;
}

std::string Amount(double value) { return Utilities::NiceCurrencyFormat(value, 2); }

std::string TimePlayed() {
  // Part seconds are dropped, so 59.9 counts as 59 and a second shows only once it is complete.
  return Utilities::NiceReadableDaysHoursMinutesSeconds(
      engine::TimeSpan::FromSeconds(std::floor(Figures().secondsPlayed)));
}

std::string WeaponsSold() {
  const SellSlot* slot = SellSlot::Instance();
  return Amount(slot ? slot->SoldCount : 0);
}

// Shown as the player sees tiers, from 1; the stored best of earlier runs or this run's.
std::string HighestTier() {
  const MinionsManager* minions = MinionsManager::Instance();
  // A prestige sets LastUnlockedMinion to 0, and the stored best then wins: best 11 and current 0
  // show as 12. In a record run the current tier can be the larger one.
  return Amount(std::max(MinionsManager::HighestEverReached(), minions ? minions->LastUnlockedMinion : 0) + 1);
}

std::string Tanks() {
  const GameManager* gm = GameManager::Instance();
  return Amount(gm ? gm->TotalStars : 0);
}

std::string StormsPlayed() {
  const auto* storms = UpgradesManager::At<Upgrades::For_Gems::MoreStorms>(UpgradeSlot::MoreStorms);
  return Amount(storms ? storms->passedStormsCount : 0);
}

std::string AchievementLevels() {
  const Achievements* achievements = Achievements::Instance();
  // Added up as whole numbers in 64 bits and turned into a double only for the formatting.
  int64_t levels = 0;
  if (achievements)
    for (const Achievement& a : achievements->AchievementsLst) levels += a.levelsReached();
  return Amount(static_cast<double>(levels));
}

// The lambdas capture nothing, which lets them convert to the plain function pointer in
// ShownFigure and lets the table be constexpr. A new entry needs no count changed, as the array
// takes its size from the list.
constexpr auto kFigures = std::to_array<ShownFigure>({
    {"TimePlayed", "Time played", TimePlayed},
    {"Sessions", "Sessions", [] { return Amount(Figures().sessions); }},
    {"Merges", "Merges", [] { return Amount(Figures().merges); }},
    {"WeaponsBought", "Weapons bought", [] { return Amount(Figures().weaponsBought); }},
    {"WeaponsSold", "Weapons sold", WeaponsSold},
    {"CoinsEarned", "Coins earned", [] { return Amount(Figures().coinsEarned); }},
    {"CoinsThisRun", "Coins this run", [] { return Amount(Figures().coinsThisRun); }},
    {"HighestTier", "Highest tier", HighestTier},
    {"Prestiges", "Prestiges", [] { return Amount(Figures().prestiges); }},
    {"Tanks", "Tanks", Tanks},
    {"VideosWatched", "Videos watched", [] { return Amount(Figures().videosWatched); }},
    {"PinatasBroken", "Pinatas broken", [] { return Amount(Figures().pinatasBroken); }},
    {"XCoinsEarned", "X-coins earned", [] { return Amount(Figures().xCoinsEarned); }},
    {"XCoinsSpent", "X-coins spent", [] { return Amount(Figures().xCoinsSpent); }},
    {"TicketsEarned", "Tickets earned", [] { return Amount(Figures().ticketsEarned); }},
    {"TicketsSpent", "Tickets spent", [] { return Amount(Figures().ticketsSpent); }},
    {"StormsPlayed", "Storms played", StormsPlayed},
    {"AchievementLevels", "Achievement levels", AchievementLevels},
});

}  // namespace

// The table lives as long as the program, so callers may keep the names and function pointers they
// take from the span.
std::span<const ShownFigure> ShownFigures() { return kFigures; }
