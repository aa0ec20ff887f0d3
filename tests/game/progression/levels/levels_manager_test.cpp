/*
 * Checks the experience levels: how coins turn into points, how a full bar leads to a level-up and
 * its payment, and how level and points survive a restart. A test seeds the store, starts the game
 * and waits for the threshold table, then adds points or sets a level directly. A level-up takes
 * three steps: the bar fills, a tap on it opens the panel, and a button there collects. Levels are
 * indices from 0 to 550, and the text on the bar shows the index plus one.
 */
#include "game/progression/levels/levels_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "game/board/state/utilities.h"
#include "game/progression/levels/level_system.h"
#include "support/progression_fixture.h"

namespace {

// Seconds to run before a restart so that the level has been written to the store.
constexpr double kPastFirstSave = 6;

class LevelsTest : public ProgressionFixture {
 protected:
  // Anything a test puts in the store has to be there before this call. Points and levels can be
  // set once it returns, because they need the table.
  void StartLevels(bool simple = false) {
    StartPlaying(simple);
    Seconds(0.6);  // the table is built half a second in
  }
  engine::GameObject* Bar() { return levels().levelsOnMainScreen.get(); }
  engine::GameObject* LevelUpWindow() { return levels().levelUpPanel->Find("Window"); }
};

// Each threshold is 4.5 times the one before: 5000, 22500, 101250. Near index 467 the product
// exceeds the largest double and becomes infinity, which no finite number of points can reach.
// InitExpPoints rebuilds the table with another factor, so index 1 becomes 5000 * 4 = 20000.
TEST_F(LevelsTest, TheTableHas551ThresholdsGrowingByTheFactor) {
  StartLevels();
  const Levels::LevelsManager& l = levels();
  ASSERT_EQ(l.points.size(), 551u);
  EXPECT_DOUBLE_EQ(l.points[0], 5000);
  EXPECT_DOUBLE_EQ(l.points[1], 22500);
  EXPECT_DOUBLE_EQ(l.points[2], 101250);
  EXPECT_TRUE(std::isfinite(l.points[466]));
  EXPECT_TRUE(std::isinf(l.points[467])) << "no level-up from index 467 on";
  levels().InitExpPoints(4);
  EXPECT_DOUBLE_EQ(levels().points[1], 20000);
}

TEST_F(LevelsTest, ProducedCoinsFillTheBarAndAFullBarWaitsForATap) {
  StartLevels();
  levels().AddPoints(2500);
  Seconds(0.3);
  EXPECT_FLOAT_EQ(levels().progressbar->fillAmount, 0.5f);
  EXPECT_EQ(levels().levelText->text, "LEVEL 1");
  // 2500 + 3500 = 6000 passes the threshold of 5000. The level stays at 0 until the reward is
  // collected.
  levels().AddPoints(3500);
  EXPECT_TRUE(levels().allowLevelUp);
  EXPECT_EQ(levels().levelText->text, "LEVEL UP!");
  levels().AddPoints(1e9);
  EXPECT_DOUBLE_EQ(levels().currentPoints, 6000) << "no points count while the level-up waits";
  ASSERT_TRUE(Tap(Bar()));
  ASSERT_TRUE(levels().LevelUpPanelShown());
  ASSERT_TRUE(Tap(LevelUpWindow()->Find("CollectButton")));
  EXPECT_EQ(levels().currentLevel, 1);
  EXPECT_DOUBLE_EQ(levels().currentPoints, 0) << "the 1000 excess points are dropped";
  EXPECT_EQ(levels().levelText->text, "LEVEL 2");
  EXPECT_EQ(LevelSystem::Instance()->CurrentLevel, 1) << "the older component follows";
}

TEST_F(LevelsTest, WeaponsProducePointsThroughTheProductionTick) {
  StoreBoard({{5, 0}}, 5);
  StartLevels();
  // Weapons may already have produced during the start, so the check compares with this value and
  // not with zero.
  const double before = levels().currentPoints;
  Seconds(2.1);
  EXPECT_GT(levels().currentPoints, before);
}

// The coins are 30 % of the price of 1000, which is 300, and the X coins equal the number of the
// level being reached, 4 + 1 = 5.
TEST_F(LevelsTest, TheLevelUpPaysThirtyPercentOfTheWeaponUpgradeAndTheLevelInXCoins) {
  StartLevels();
  levels().SetCurrentLevel(4);
  upgrade(1).BasePrice = 1000;
  // Exactly the threshold is enough to fill the bar.
  levels().AddPoints(levels().points[4]);
  ASSERT_TRUE(Tap(Bar()));
  EXPECT_DOUBLE_EQ(levels().rewardCoins, 300);
  EXPECT_EQ(levels().rewardXCoins, 5);
  EXPECT_EQ(levels().coinsRewardText->text, "+" + Utilities::NiceCurrencyFormat(300, 2));
  EXPECT_EQ(levels().xCoinsRewardText->text, "+5");
  // The totals are cleared just before collecting, so what they hold 3 s later is the payment
  // alone.
  SetCoins(0);
  SetGems(0);
  ASSERT_TRUE(Tap(LevelUpWindow()->Find("CollectButton")));
  Seconds(3);
  EXPECT_DOUBLE_EQ(gm().TotalCoins, 300);
  EXPECT_DOUBLE_EQ(gm().TotalGems, 5);
}

// The reward comes in two stages. The end of the video raises the level and closes the panel,
// while the tripled 300 coins and 5 X coins are paid after the message is closed.
TEST_F(LevelsTest, AVideoTriplesTheLevelUpRewardsPaidWhenTheMessageCloses) {
  StartLevels();
  levels().SetCurrentLevel(4);
  upgrade(1).BasePrice = 1000;
  levels().AddPoints(levels().points[4]);
  ASSERT_TRUE(Tap(Bar()));
  SetCoins(0);
  SetGems(0);
  ASSERT_TRUE(Tap(LevelUpWindow()->Find("WatchButton")));
  EXPECT_TRUE(levels().LevelUpPanelShown()) << "open until the reward arrives";
  WatchVideo();
  EXPECT_EQ(levels().currentLevel, 5);
  EXPECT_FALSE(levels().LevelUpPanelShown());
  EXPECT_EQ(Features::VideoWatchedEffect::Instance()->descriptionText->text,
            "YOU GOT <color=#facc2e>" + Utilities::NiceCurrencyFormat(900, 2) + "</color> COINS BOOST! NICE!");
  EXPECT_DOUBLE_EQ(gm().TotalCoins, 0);
  CloseMessage();
  Seconds(3);
  EXPECT_DOUBLE_EQ(gm().TotalCoins, 900);
  EXPECT_DOUBLE_EQ(gm().TotalGems, 15);
}

// Tier 4 leads to index 3 but tier 13 to index 10, so the placement is not simply the tier minus
// one.
TEST_F(LevelsTest, AnOldPlayerIsPlacedByTheHighestTier) {
  StoreBoard({}, 4);
  StartLevels();
  EXPECT_EQ(levels().currentLevel, 3);
  EXPECT_EQ(levels().levelText->text, "LEVEL 4");
  Restart();
  Seconds(0.6);
  EXPECT_EQ(levels().currentLevel, 3) << "restored, not placed again";
  // Level 0 with 0 points counts as not placed yet, so the next start places the player again, now
  // by tier 13.
  store.SetInt("CurrLevel", 0);
  store.SetString("CurrLevelPoints", "0");
  store.SetInt("LastUnlockedMinion", 13);
  Restart();
  Seconds(0.6);
  EXPECT_EQ(levels().currentLevel, 10);
}

TEST_F(LevelsTest, TheSaveKeepsTheLevelAndItsPoints) {
  StartLevels();
  levels().SetCurrentLevel(7);
  levels().SetCurrentPoints(1234.5);
  Seconds(kPastFirstSave);
  Restart();
  // Read before the new session has built its table, so these are the values the first session
  // saved.
  EXPECT_EQ(store.GetInt("CurrLevel", -1), 7);
  EXPECT_EQ(store.GetString("CurrLevelPoints", ""), "1234.5");
  Seconds(0.6);
  EXPECT_EQ(levels().currentLevel, 7);
  EXPECT_DOUBLE_EQ(levels().currentPoints, 1234.5);
}

class StoredLevelTest : public LevelsTest, public ::testing::WithParamInterface<int> {};

// The table's 551 entries make 550 the highest index. A stored 100000 is read as 550 and -5 as 0,
// and ten seconds of play must not repeat the log line.
TEST_P(StoredLevelTest, AStoredLevelOutsideTheTableIsLoggedOnceAndPlayGoesOn) {
  store.SetInt("CurrLevel", GetParam());
  store.SetString("CurrLevelPoints", "10");
  StoreBoard({{2, 0}, {2, 1}}, 2);  // too low a tier to be placed by it
  StartLevels();
  const int kept = GetParam() < 0 ? 0 : 550;
  EXPECT_EQ(levels().currentLevel, kept);
  const std::string line = "Stored value \"CurrLevel\" = \"" + std::to_string(GetParam()) + "\" " +
                           (GetParam() < 0 ? "is negative" : "is above 550") + "; read as " + std::to_string(kept);
  Seconds(10);
  EXPECT_EQ(log.Count(line), 1u);
  EXPECT_EQ(levels().levelText->text, "LEVEL " + std::to_string(kept + 1));
  EXPECT_GT(gm().TotalCoins, 0) << "the weapons still produce";
}

// Test names may hold letters, digits and underscores, so -5 itself cannot serve as a name.
INSTANTIATE_TEST_SUITE_P(Bounds, StoredLevelTest, ::testing::Values(100000, -5), [](const auto& info) {
  return info.param < 0 ? std::string("Negative") : std::string("Huge");
});

// 548 + 5 would be 553, so the level stops at 550. Points still count there, but the infinite
// threshold keeps the bar from filling.
TEST_F(LevelsTest, SuperUpgradeLevelsPastTheTableAreKeptInsideIt) {
  StartLevels();
  levels().SetCurrentLevel(548);
  levels().IncreaseCurrentLevelBy(5);
  EXPECT_EQ(levels().currentLevel, 550);
  levels().AddPoints(100);
  EXPECT_DOUBLE_EQ(levels().currentPoints, 100);
}

// The top level is reached, never passed: what is stored is what the next start reads without a word.
TEST_F(LevelsTest, GrantsStopAtTheTopLevelBeforeItIsStored) {
  StartLevels();
  levels().SetCurrentLevel(550);
  levels().IncreaseLevel();
  // 550 + INT32_MAX does not fit in 32 bits, so the step has to be limited before it is added.
  levels().IncreaseCurrentLevelBy(INT32_MAX);
  EXPECT_EQ(levels().currentLevel, 550);
  Seconds(kPastFirstSave);
  Restart();
  EXPECT_EQ(store.GetInt("CurrLevel", -1), 550);
  Seconds(0.6);
  EXPECT_EQ(levels().currentLevel, 550);
  for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("outside the table"), std::string::npos) << line;
}

// The waiting level-up is dropped and not added to the five: the level goes from 0 to 5, not 6,
// and the 6000 points are cleared with it.
TEST_F(LevelsTest, FiveLevelsAtOnceCancelAWaitingLevelUp) {
  StartLevels();
  levels().AddPoints(6000);
  ASSERT_TRUE(Tap(Bar()));
  levels().IncreaseCurrentLevelBy(5);
  EXPECT_EQ(levels().currentLevel, 5);
  EXPECT_FALSE(levels().allowLevelUp);
  EXPECT_FALSE(levels().LevelUpPanelShown());
  EXPECT_DOUBLE_EQ(levels().currentPoints, 0);
}

// The checks at 19 s and 20.5 s enclose the twenty-second wait, and the tap that opens the panel
// also hides the finger.
TEST_F(LevelsTest, TheFingerPointsAtAWaitingBarAfterTwentySeconds) {
  StartLevels();
  levels().AddPoints(6000);
  Seconds(19);
  EXPECT_FALSE(levels().fingerHelper->activeSelf());
  Seconds(1.5);
  EXPECT_TRUE(levels().fingerHelper->activeSelf());
  ASSERT_TRUE(Tap(Bar()));
  EXPECT_FALSE(levels().fingerHelper->activeSelf());
}

TEST_F(LevelsTest, DisabledLevelsCountNothingAndSaveZero) {
  StartLevels();
  levels().SetCurrentLevel(3);
  levels().DisableLevels();
  EXPECT_FALSE(Bar()->activeSelf());
  levels().AddPoints(6000);
  EXPECT_DOUBLE_EQ(levels().currentPoints, 0);
  EXPECT_EQ(LevelSystem::Instance()->CurrentLevel, 0);
  Seconds(kPastFirstSave);
  Restart();
  // The default of -1 tells a written 0 from a missing key.
  EXPECT_EQ(store.GetInt("CurrLevel", -1), 0);
}

TEST_F(LevelsTest, TheSimplifiedVersionShowsTheBarWhenItsInterfaceIsActivated) {
  StartLevels(true);
  // activeInHierarchy also requires the bar's parents to be active, which activeSelf would not
  // show.
  EXPECT_TRUE(Bar()->activeInHierarchy()) << "the finished tutorial activates the simplified interface";
  EXPECT_TRUE(levels().levelsEnabled);
}

}  // namespace
