// The account of a run gives the coins the weapons earned per second over its last minute, so a
// run that spends everything still reports what it earns.
#include "game/scene/game_summary.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/board/grid/weapon_production.h"
#include "support/progression_fixture.h"

namespace {

class GameSummaryTest : public ProgressionFixture {
 protected:
  void StartWithWeapons() {
    StoreBoard(kBoard, 7);
    StartPlaying();
  }
  const std::vector<std::pair<int, int>> kBoard = {{4, 0}, {4, 1}, {7, 2}};
};

TEST_F(GameSummaryTest, ARunShorterThanAMinuteIsCountedWhole) {
  StoreBoard(kBoard, 7, 0);
  StartPastTutorial();
  RunUntil(21);
  // Nothing was spent: the balance is what the weapons earned since the start.
  const double earned = gm().TotalCoins / engine::Time::realtimeSinceStartup();
  ASSERT_GT(earned, 0);
  EXPECT_NEAR(Summarize(*session).coinsPerSec, earned, earned * 0.01);
}

TEST_F(GameSummaryTest, SpendingLeavesTheRateOfTheLastMinute) {
  store.SetInt("TotalGold", 100);  // the rate paid is twice the rate before the factors
  StartWithWeapons();
  RunUntil(45);
  SetCoins(0);  // everything earned so far is spent
  RunUntil(95);
  SetCoins(0);
  const double shown = WeaponProduction::BoardIncomePerSecond();
  ASSERT_GT(shown, 0);
  const GameSummary summary = Summarize(*session);
  EXPECT_NEAR(summary.coinsPerSec, shown, shown * 0.01) << "thirty ticks in the last minute";
  EXPECT_DOUBLE_EQ(nlohmann::json::parse(ToJsonLine(summary))["coins_per_sec"].get<double>(), summary.coinsPerSec);
}

}  // namespace
