#include "game/board/hud/hud_stats.h"

#include "engine/scene.h"
#include "game/board/state/game_math.h"
#include "game/board/state/utilities.h"
#include "support/first_session_fixture.h"

namespace {

class HudStatsTest : public FirstSessionFixture {
 protected:
  engine::Text& TextOf(const char* name) { return *scene().FindDeep(name)->GetComponent<engine::Text>(); }
};

TEST_F(HudStatsTest, TheIncomeAndTheNextTierFollowTheBoard) {
  store.SetInt("TutorialStep", 9);
  StoreBoard({{3, 0}, {3, 1}}, 3);
  StartGame();
  Frames(1);
  HudStats& stats = *scene().FindObjectOfType<HudStats>();
  EXPECT_EQ(stats.DiscoveryText->text, "4/505") << "from the first frame";
  Seconds(1);  // the saved weapons have landed
  EXPECT_EQ(stats.IncomeText->text, HudStats::IncomeLine(gm().CoinsSec));
  EXPECT_EQ(stats.IncomeText->text,
            "+" + Utilities::NiceCurrencyFormat(GameMath::GetCoinsAmountMinionProduce(3), 2) + "/s")
      << "two weapons, each paying every two seconds";
  EXPECT_EQ(stats.DiscoveryText->text, "4/505");
  EXPECT_EQ(stats.NextTierImage->sprite, "weapon_4") << "the silhouette of the next tier to find";

  DragWeapon(0, 1);
  Seconds(1);
  EXPECT_EQ(minions().LastUnlockedMinion, 4);
  EXPECT_EQ(stats.DiscoveryText->text, "5/505");
  EXPECT_EQ(stats.NextTierImage->sprite, "weapon_5");
  EXPECT_EQ(stats.IncomeText->text, HudStats::IncomeLine(gm().CoinsSec));
}

}  // namespace
