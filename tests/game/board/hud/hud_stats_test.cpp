/*
 * Checks the statistics at the top of the screen in two ways. One test starts from a stored board,
 * compares the income, discovery and next-tier displays with the game state, then merges two
 * weapons and compares again. The other measures the rectangles of the counters and buttons
 * against the board, the canvas width and each other, first on the phone layout and then on the
 * tablet one.
 */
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
  // Two weapons of tier 3 in cells 0 and 1, with tier 3 as the highest one found. Tiers count from
  // 0, so four are known and the next one to find is number 4.
  StoreBoard({{3, 0}, {3, 1}}, 3);
  StartGame();
  Frames(1);
  HudStats& stats = *scene().FindObjectOfType<HudStats>();
  EXPECT_EQ(stats.DiscoveryText->text, "4/505") << "from the first frame";
  Seconds(1);  // the saved weapons have landed
  EXPECT_EQ(stats.IncomeText->text, HudStats::IncomeLine(gm().CoinsSec));
  // Two weapons that each pay P every two seconds earn 2 * P / 2 = P a second, so the amount for
  // one weapon is the expected income.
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

// The counters, the lines under them, the settings button and the feature buttons each keep their
// own place, on the phone and on the tablet.
TEST_F(HudStatsTest, TheTopOfTheScreenHasNoOverlapOnPhoneAndTablet) {
  for (const bool tablet : {false, true}) {
    SCOPED_TRACE(tablet ? "tablet" : "phone");
    store.SetInt("TutorialStep", 9);
    GameOptions options = DefaultOptions();
    options.tablet = tablet;
    // The first pass has no session yet and starts one; the second must restart it for the tablet
    // option to take effect.
    if (session)
      Restart(options);
    else
      StartGame(options);
    Frames(2);
    const char* names[] = {"TotalCoinsGO",   "TotalGemsGO",       "IncomeText",         "Discovery",
                           "SettingsButton", "DailyRewardButton", "AchievementsButton", "PickABoxButton"};
    std::vector<engine::Rect> rects;
    for (const char* name : names) {
      engine::GameObject* o = scene().FindDeep(name);
      ASSERT_NE(o, nullptr) << name;
      rects.push_back(o->transform().WorldRect());
    }
    const engine::Rect board = scene().FindDeep("Map")->transform().WorldRect();
    for (size_t i = 0; i < rects.size(); ++i) {
      const engine::Rect& a = rects[i];
      // The lower edge of an element may dip at most 30 units below the top edge of the board.
      EXPECT_GE(a.y, board.y + board.height - 30) << names[i] << " reaches into the board";
      EXPECT_LE(a.x + a.width, engine::RectTransform::CanvasWidth()) << names[i];
      for (size_t j = i + 1; j < rects.size(); ++j) {
        const engine::Rect& b = rects[j];
        // The comparisons are strict, so rectangles that only share an edge do not meet: one that
        // ends at x = 100 is clear of one that begins at 100.
        const bool meet = a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
        EXPECT_FALSE(meet) << names[i] << " and " << names[j];
      }
    }
  }
}

}  // namespace
