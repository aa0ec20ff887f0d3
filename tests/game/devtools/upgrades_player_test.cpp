/*
 * Lets the upgrades bot play through the real screens: it gets coins and then level points, and
 * the test checks that both were spent or collected and that panels and pointers were released.
 */
#include "game/devtools/upgrades_player.h"

#include "support/progression_fixture.h"

namespace {

class UpgradesPlayerTest : public ProgressionFixture {};

TEST_F(UpgradesPlayerTest, BuysWhatItCanAffordAndCollectsALevelUpThroughTheScreen) {
  StartPlaying(false, 0, true);
  ASSERT_NE(scene().FindObjectOfType<UpgradesPlayer>(), nullptr);
  SetCoins(upgrade(0).PriceAtLevel(0) + upgrade(3).PriceAtLevel(0));
  Seconds(30);
  EXPECT_GE(store.GetInt("UpgradeFasterBoxesLevel", 0) + store.GetInt("UpgradeDoubledBoxesLevel", 0), 2)
      << "both cheapest upgrades bought";
  EXPECT_FALSE(upgrades().PanelShown()) << "the panel was closed again";

  // Reaching the first threshold only allows the level-up; the level itself changes when the bot
  // collects it.
  levels().AddPoints(levels().points[0]);
  ASSERT_TRUE(levels().allowLevelUp);
  Seconds(15);
  EXPECT_EQ(levels().currentLevel, 1) << "tapped, then collected or tripled by a video";
  EXPECT_FALSE(levels().LevelUpPanelShown());
  EXPECT_EQ(events().pointerCount(), 0);
}

}  // namespace
