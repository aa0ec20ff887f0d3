#include "game/devtools/long_game_player.h"

#include <gtest/gtest.h>

#include <string>

#include "game/board/hud/reward_effect.h"
#include "game/boosters/double_production/double_coins_production.h"
#include "game/boosters/event_boxes/boxes_spawner.h"
#include "game/boosters/ticket_boosters/magnet_merge.h"
#include "game/progression/offline/welcome_back.h"
#include "game/progression/prestige/gold_prestige.h"
#include "game/progression/prestige/stars_prestige.h"
#include "support/progression_fixture.h"

namespace {

engine::DateTime Start() { return engine::DateTime::FromCivil(2026, 6, 1, 12, 0, 0, engine::DateTimeKind::Utc); }

class LongGamePlayerTest : public ProgressionFixture {
 protected:
  void StartBot() {
    store.SetInt("TutorialStep", 9);
    store.SetInt(MaxManager::kFirstStartKey, 1);
    StoreOpenLockedCells();
    GameOptions options = DefaultOptions();
    options.autoplay = true;
    StartGame(options);
  }
  void StoreFullBoard(int tier) {
    std::vector<std::pair<int, int>> board;
    for (int c = 0; c < Map::kCellCount; ++c) board.push_back({tier, c});
    StoreBoard(board, tier);
  }
};

TEST_F(LongGamePlayerTest, TheBotCollectsTheWelcomeBackPanel) {
  StoreFullBoard(8);
  store.SetString(WelcomeBack::kQuitTimeKey, (Start() - engine::TimeSpan::FromHours(2)).ToLocalTime().ToStoredText());
  StartBot();
  RunUntil(4);
  WelcomeBack& wb = *WelcomeBack::Instance();
  ASSERT_TRUE(wb.PanelShown()) << "within 4 s of the start";
  const double earned = wb.earnedCoins;
  EXPECT_GT(earned, 0);
  Seconds(12);
  EXPECT_FALSE(wb.PanelShown());
  EXPECT_FALSE(wb.DoubledPanelShown());
  // The bot spends coins on upgrades as well, so the flight tells what was paid.
  const bool collected = wb.rewardEffect->rewardAmount == earned;
  const bool tripled = wb.tripleRewardEffect->rewardAmount == 3 * earned;
  EXPECT_TRUE(collected != tripled) << "paid once, with or without the video";
}

TEST_F(LongGamePlayerTest, TheBotKeepsDoubleProductionRunning) {
  StoreFullBoard(3);
  StartBot();
  Seconds(30);  // the other habits take their turns too
  EXPECT_TRUE(DoubleCoinsProduction::Instance()->IsActivated());
}

// One weapon of tier index 20 on the board: a destroy pays 120 gun parts and the board cannot grow
// past it within the wait. The first tank costs 2500 parts for x10.
struct PrestigeCase {
  int32_t heldParts;
  int32_t partsAfter;
  int32_t tanksAfter;
  const char* why;
};

class LongGamePlayerPrestigeTest : public LongGamePlayerTest, public testing::WithParamInterface<PrestigeCase> {};

TEST_P(LongGamePlayerPrestigeTest, TheBotDestroysOrBuildsOnlyWhenProductionRises) {
  const PrestigeCase& c = GetParam();
  StoreBoard({{20, 0}}, 20);
  store.SetInt("TotalGold", c.heldParts);
  StartBot();
  Seconds(3);  // the save is loaded
  ASSERT_EQ(gm().TotalGold, c.heldParts);
  // The other habits take their turns too, so the prestige and the tank come whenever the panels allow.
  for (int waited = 0; waited < 120 && gm().TotalGold == c.heldParts; waited += 5) Seconds(5);
  Seconds(5);
  EXPECT_EQ(gm().TotalGold, c.partsAfter) << c.why;
  EXPECT_EQ(gm().TotalStars, c.tanksAfter) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LongGamePlayerPrestigeTest,
    testing::Values(PrestigeCase{100, 220, 0, "120 parts raise production (100 + 100) by more than half: destroy"},
                    PrestigeCase{300, 300, 0, "120 parts are less than half of 100 + 300: keep playing"},
                    PrestigeCase{2800, 300, 1, "x10 on 100 + 300 beats 100 + 2800 + 120: build the tank"},
                    PrestigeCase{2600, 2600, 0, "x10 on 100 + 100 is below 100 + 2600: neither"}),
    [](const testing::TestParamInfo<PrestigeCase>& info) { return "Holding" + std::to_string(info.param.heldParts); });

// The box habit of the bot set opens the boxes of the timed boosts; their messages are closed, so
// the boosts run.
TEST_F(LongGamePlayerTest, TheBotOpensTheBoostBoxes) {
  StoreBoard({{5, 0}, {5, 1}, {4, 2}}, 5);
  StartBot();
  for (int waited = 0; waited < 70 && Reported("Video_BoogieBomb") == 0; ++waited) Seconds(1);
  EXPECT_EQ(Reported("Video_BoogieBomb"), 1) << "the disco box that drops 49 s in";
  auto& boxes = *scene().FindObjectOfType<GameEvents::BoxesSpawner>();
  bool dropped = false;
  for (int waited = 0; waited < 20 && !dropped; ++waited) {
    dropped = boxes.DoSpawn(*boxes.magnetBox);  // once the bot's merges free a cell
    if (!dropped) Seconds(1);
  }
  ASSERT_TRUE(dropped);
  for (int waited = 0; waited < 20 && Reported("magnetBoxBoosterVideoClicked") == 0; ++waited) Seconds(1);
  EXPECT_EQ(Reported("magnetBoxBoosterVideoClicked"), 1);
  EXPECT_TRUE(scene().FindObjectOfType<Tickets::MagnetMerge>()->IsActivated());
}

}  // namespace
