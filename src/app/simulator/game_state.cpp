/*
 * Takes a snapshot of the running game by asking its managers for their current values, without
 * changing them. ReadGameState includes the marks of ReadProgressMarks, which needs no scene and
 * can be called alone. A manager that does not exist leaves its fields at their zero defaults, so
 * a zero can mean "not there" as well as "none". Prestiges and videos come from the PlayCounters.
 */
#include "app/simulator/game_state.h"

#include <algorithm>

#include "app/simulator/play_counters.h"
#include "engine/time.h"
#include "game/board/grid/minion.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/grid/weapon_production.h"
#include "game/board/state/game_manager.h"
#include "game/boosters/tickets/tickets.h"
#include "game/progression/achievements/achievements.h"
#include "game/progression/collection/items_collection.h"
#include "game/progression/daily_reward/daily_reward.h"
#include "game/progression/levels/levels_manager.h"
#include "game/progression/offline/welcome_back.h"

ProgressMarks ReadProgressMarks(const PlayCounters& counters) {
  ProgressMarks marks;
  const MinionsManager* minions = MinionsManager::Existing();
  // The larger of two sources, either of which may be ahead: 12 ever reached and 14 unlocked in
  // the present game give 14. Without a manager the second counts as 0.
  marks.highestTier = std::max(MinionsManager::HighestEverReached(), minions ? minions->LastUnlockedMinion : 0);
  if (const GameManager* gm = GameManager::Existing()) marks.tanks = gm->TotalStars;
  marks.prestiges = counters.prestiges();
  if (const Levels::LevelsManager* levels = Levels::LevelsManager::Instance()) marks.level = levels->GetCurrentLevel();
  return marks;
}

GameState ReadGameState(engine::Scene& scene, const PlayCounters& counters) {
  GameState s;
  s.marks = ReadProgressMarks(counters);
  if (MinionsManager* minions = MinionsManager::Existing()) {
    // Entries without a minion are skipped, so an empty board gives tier 0.
    for (const auto& ref : minions->Minions)
      if (const Minion* m = ref.get()) s.boardTier = std::max(s.boardTier, m->Index);
    s.earnedPerSecond = minions->earnings.CoinsPerSecond(engine::Time::realtimeSinceStartup());
  }
  // Asked for outside the block above, as it does not go through the manager here. It is what the
  // board should pay, while earnedPerSecond is what was paid.
  s.income = WeaponProduction::BoardIncomePerSecond();
  if (const GameManager* gm = GameManager::Existing()) {
    s.coins = gm->TotalCoins;
    s.xCoins = gm->TotalGems;
    s.gunParts = gm->TotalGold;
  }
  if (const auto* tickets = scene.FindObjectOfType<Tickets::Tickets>()) s.tickets = tickets->GetTicketsCount();
  // Adds up the levels of the whole list: 2, 0 and 3 give 5.
  if (const auto* collection = MinionsCollection::ItemsCollection::Existing())
    for (const int32_t level : collection->rarityLevelsList) s.rarityLevels += level;
  if (const Achievements* achievements = Achievements::Existing())
    for (const Achievement& a : achievements->AchievementsLst) s.achievementLevels += a.levelsReached();
  s.videos = counters.videos();
  if (const auto* daily = scene.FindObjectOfType<DailyReward::DailyReward>()) s.dailyRewards = daily->currentDay;
  if (const WelcomeBack* welcome = WelcomeBack::Existing()) s.offlineCoins = welcome->earnedCoins;
  return s;
}
