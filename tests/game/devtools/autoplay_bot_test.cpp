#include "game/devtools/autoplay_bot.h"

#include "game/board/grid/crate.h"
#include "game/devtools/upgrades_player.h"
#include "support/board_fixture.h"

namespace {

class AutoplayBotTest : public BoardFixture {
 protected:
  static constexpr int kLongestGestureFrames = UpgradesPlayer::kMaxHoldFrames + 1;
};

TEST_F(AutoplayBotTest, OnlyTheAutoplayOptionAddsTheBot) {
  StartBoard();
  EXPECT_EQ(scene().FindObjectOfType<AutoplayBot>(), nullptr);
}

TEST_F(AutoplayBotTest, TheBotMergesDropsAndOpensCrates) {
  GameOptions options = DefaultOptions();
  options.autoplay = true;
  StartBoard(options);
  ASSERT_NE(scene().FindObjectOfType<AutoplayBot>(), nullptr);
  CratesManager::Instance()->SpawnCrate(2, true);
  Frames(1);
  const auto crates = scene().FindObjectsOfType<Crate>();
  ASSERT_EQ(crates.size(), 1u);
  // Other features drop crates of their own while the bot plays; this one must be opened.
  const engine::Ref<Crate> crate(crates[0]);
  Seconds(180);
  EXPECT_FALSE(crate) << "the crate was tapped open";
  EXPECT_GE(minions().LastUnlockedMinion, 3) << "merges discovered tiers";
  EXPECT_FALSE(minions().MinionEntries().empty());
  EXPECT_GT(gm().TotalCoins, 0);
  // A hold on a buy button may be under way; no finger stays down past it.
  for (int frame = 0; frame < kLongestGestureFrames && events().pointerCount() > 0; ++frame) Frames(1);
  EXPECT_EQ(events().pointerCount(), 0);
}

}  // namespace
