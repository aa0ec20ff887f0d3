/*
 * Follows the coin storm through a whole cycle: the countdown, fifteen coins dropped one after
 * another, the taps that catch them, and the countdown that starts again. Coins are caught by taps
 * sent through the event system at their current positions, so a catch depends on the coin really
 * being there. The last test leaves the scene's clock aside and checks how the interval is worked
 * out from the storms passed and the upgrade level.
 */
#include "game/boosters/storm/gems_rain.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/time.h"
#include "game/boosters/storm/falling_gem.h"
#include "game/boosters/storm/storm_interval.h"
#include "game/progression/upgrades/gem_upgrades.h"
#include "game/progression/upgrades/upgrades_manager.h"
#include "support/board_fixture.h"

namespace {

class GemsRainTest : public BoardFixture {
 protected:
  void SetUp() override {
    store.SetInt("KeeperSaveExist", 1);
    store.SetInt("LastUnlockedMinion", 5);
    StartBoard();
    clicker().StopTimer();
  }
  GemsRain::GemsRain& rain() { return *scene().FindObjectOfType<GemsRain::GemsRain>(); }
  std::vector<GemsRain::FallingGem*> Gems() { return scene().FindObjectsOfType<GemsRain::FallingGem>(); }
  engine::GameObject* Dark() { return scene().Find("Canvas/Panels/GemsRainLayer/DarkBackground"); }
  std::string BarText() { return scene().Find("Canvas/Hud/GemsRainBar/TimerText")->GetComponent<engine::Text>()->text; }
  // Game seconds since the scene loaded, frame by frame.
  void RunUntil(double t) {
    while (engine::Time::time() < t) Frames(1);
  }
};

TEST_F(GemsRainTest, FirstStormAtThreeMinutesDropsFifteenTappableCoinsThenCountsFromThreeMinutesAgain) {
  RunUntil(1);
  // The timer holds the full interval; the bar shows what is left of it, 180 - 1 = 179 seconds.
  EXPECT_FLOAT_EQ(rain().timer, 180);
  EXPECT_EQ(BarText(), "X-COINS STORM IN 02:59");
  RunUntil(179.9);
  EXPECT_FALSE(rain().rainActivated);
  EXPECT_FALSE(Dark()->activeSelf());
  while (!rain().rainActivated) Frames(1);
  const double started = engine::Time::time();
  EXPECT_NEAR(started, 180, 0.1) << "three minutes of game time after start";
  EXPECT_TRUE(Dark()->activeSelf());
  EXPECT_EQ(BarText(), "X-COINS STORM IN 00:00");

  const double gems = gm().TotalGems;
  // The first coin falls at once and the fifteenth after 14 * 0.25 = 3.5 seconds, so at 3.6 all
  // are out and none has landed.
  Seconds(3.6);  // all fifteen are falling (a fall lasts at least 5 s)
  std::vector<GemsRain::FallingGem*> falling = Gems();
  ASSERT_EQ(falling.size(), 15u);
  for (GemsRain::FallingGem* gem : falling) {
    const engine::Vec2 at = gem->transform().anchoredPosition;
    EXPECT_GE(at.x, -190);
    EXPECT_LE(at.x, 189);
    EXPECT_LT(at.y, 500) << "every coin is on its way down";
  }
  // The player catches three of them.
  for (int i = 0; i < 3; ++i) {
    // The list is fetched again for every tap, because a caught coin leaves the scene.
    events().Tap(engine::CenterOf(Gems().front()->gameObject()));
    Frames(1);
  }
  EXPECT_DOUBLE_EQ(gm().TotalGems - gems, 3);
  EXPECT_EQ(Gems().size(), 12u);

  while (rain().rainActivated) Frames(1);
  Frames(1);
  EXPECT_FALSE(Dark()->activeSelf());
  EXPECT_EQ(BarText(), "X-COINS STORM IN 03:00");
  EXPECT_NEAR(engine::Time::time() - started, 4.5, 0.05) << "one second after the last of 15 coins 0.25 s apart";
  Seconds(8);
  EXPECT_TRUE(Gems().empty()) << "the rest fell off the screen";
  // Coins that fall off the screen pay nothing.
  EXPECT_DOUBLE_EQ(gm().TotalGems - gems, 3);
}

TEST_F(GemsRainTest, AtMostFifteenCoinsAStormEvenWhenEveryOneIsTapped) {
  RunUntil(180.1);
  const double gems = gm().TotalGems;
  // Tapping every coin in every frame keeps the screen nearly empty. The limit must therefore
  // count the coins dropped, not those still falling, or the storm would go on refilling.
  for (int frame = 0; frame < 40 * 7; ++frame) {
    for (GemsRain::FallingGem* gem : Gems()) {
      if (gem->gameObject()->activeInHierarchy()) events().Tap(engine::CenterOf(gem->gameObject()));
    }
    Frames(1);
  }
  EXPECT_DOUBLE_EQ(gm().TotalGems - gems, 15);
  EXPECT_FALSE(rain().rainActivated);
}

TEST_F(GemsRainTest, DoubleSpeedBringsTheStormInHalfTheRealTime) {
  engine::Time::SetTimeScale(2);
  const double realStart = engine::Time::realtimeSinceStartup();
  while (!rain().rainActivated) Frames(1);
  engine::Time::SetTimeScale(1);
  // The countdown runs on game time, so 180 seconds at scale 2 take 90 real ones.
  EXPECT_NEAR(engine::Time::realtimeSinceStartup() - realStart, 90, 0.5);
}

TEST_F(GemsRainTest, TheIntervalFollowsStormsPassedAndTheUpgradeButNeverDropsBelowAMinute) {
  struct Case {
    int passed, level;
    float seconds;
  };
  auto* storms = UpgradesManager::At<Upgrades::For_Gems::MoreStorms>(10);
  ASSERT_NE(storms, nullptr);
  // The base is 180 seconds plus 60 for each storm passed, counted up to two, and each level takes
  // off 6. Two storms at level 20 give 300 - 120 = 180. Level 25 without storms would give 30 and
  // is raised to 60.
  for (const Case c : {Case{0, 0, 180}, Case{1, 0, 240}, Case{2, 0, 300}, Case{7, 0, 300}, Case{0, 3, 162},
                       Case{2, 20, 180}, Case{0, 20, 60}, Case{0, 25, 60}}) {
    // Both values are changed on the live upgrade, and the next call must already use them.
    storms->passedStormsCount = c.passed;
    storms->CurrentLevel = c.level;
    EXPECT_FLOAT_EQ(GemsRain::TimeBetweenStorms(), c.seconds) << c.passed << " storms, level " << c.level;
  }
}

}  // namespace
