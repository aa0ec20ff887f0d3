/*
 * Checks a flying bonus item from its path to its payment. The path is tested as plain geometry,
 * without a game. The other tests start a board with a stored tier, let the item's timer run out,
 * and then follow the flight or tap the item and collect its coins. The timer depends on the
 * highest unlocked weapon, so the stored tier decides whether the wait begins at the start or
 * later.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/board/state/utilities.h"
#include "game/boosters/freebies/flying_item_move.h"
#include "game/boosters/freebies/flying_item_reward.h"
#include "game/boosters/freebies/flying_item_timer.h"
#include "game/monetisation/max_manager.h"
#include "game/monetisation/video_watched_effect.h"
#include "game/progression/upgrades/upgrade_economy.h"
#include "support/board_fixture.h"

namespace {

namespace Flying = Features::FlyingItem;

TEST(FlyingItemPath, EvenLegsBendLeftAndOddLegsRightSixHundredFromTheMiddle) {
  struct Case {
    int leg;
    engine::Vec2 from, to, control;
  };
  for (const Case c : {Case{0, {0, 700}, {0, 260}, {-600, 480}}, Case{1, {0, 260}, {0, -180}, {600, 40}},
                       Case{2, {100, 0}, {300, 0}, {-400, 0}}}) {
    // The control point is the middle of the leg moved 600 sideways: leg 2 runs from x 100 to 300,
    // so 200 - 600 = -400.
    const engine::Vec2 control = Flying::Move::ControlPoint(c.leg, c.from, c.to);
    EXPECT_FLOAT_EQ(control.x, c.control.x) << "leg " << c.leg;
    EXPECT_FLOAT_EQ(control.y, c.control.y) << "leg " << c.leg;
    const engine::Vec2 half = Flying::Move::Bezier(c.from, control, c.to, 0.5f);
    // At the half, a quadratic curve gives the control point half the weight, so an offset of 600
    // bends the path by 300.
    EXPECT_FLOAT_EQ(half.x, (c.from.x + c.to.x) / 2 + (c.leg % 2 == 0 ? -300.f : 300.f));
    const engine::Vec2 end = Flying::Move::Bezier(c.from, control, c.to, 1);
    EXPECT_FLOAT_EQ(end.x, c.to.x);
    EXPECT_FLOAT_EQ(end.y, c.to.y);
  }
}

class FlyingItemTest : public BoardFixture {
 protected:
  void SetUp() override { Begin(5); }
  // The store is filled before StartBoard, so the session starts with this tier.
  void Begin(int lastUnlocked) {
    store.SetInt("KeeperSaveExist", 1);
    store.SetInt("LastUnlockedMinion", lastUnlocked);
    store.SetInt(MaxManager::kFirstStartKey, 1);
    StartBoard();
    clicker().StopTimer();
  }
  engine::GameObject* Item() { return scene().Find("Canvas/Hud/FlyingItemLayer/FlyingItemObject"); }
  Flying::Move& move() { return *Item()->GetComponent<Flying::Move>(); }
};

TEST_F(FlyingItemTest, SetsOffAfterFortyRealSecondsWeavesDownTheScreenAndComesBack) {
  // The item is still hidden at 42.9 s and out at 43.1 s, so about three seconds of the start come
  // before the forty.
  Seconds(42.9);
  EXPECT_FALSE(Item()->activeSelf());
  Seconds(0.2);
  ASSERT_TRUE(Item()->activeSelf());
  // A leg takes about 2.4 s, so this is near its middle, where the bend is widest. Another 2.4 s
  // reaches the same point of the second leg.
  Seconds(1.2);  // half of the first leg
  EXPECT_EQ(move().currentWaypoint, 0);
  EXPECT_LT(Item()->transform().anchoredPosition.x, -250) << "the first leg bends left";
  Seconds(2.4);
  EXPECT_EQ(move().currentWaypoint, 1);
  EXPECT_GT(Item()->transform().anchoredPosition.x, 250) << "the second leg bends right";
  Seconds(4);
  EXPECT_FALSE(Item()->activeSelf()) << "gone at the last waypoint";
  Seconds(39);
  EXPECT_FALSE(Item()->activeSelf());
  Seconds(1.5);
  EXPECT_TRUE(Item()->activeSelf()) << "forty real seconds later it comes again";
}

TEST_F(FlyingItemTest, ANewPlayerGetsItFortySecondsAfterReachingTierThree) {
  // SetUp has already started a board at tier index 5. That session is closed and its save wiped
  // before a new player can begin.
  session->Close();
  session.reset();
  store.DeleteAll();
  Begin(0);
  Seconds(60);
  EXPECT_FALSE(Item()->activeSelf());
  // Tiers count from 0, so index 2 is the third. The forty seconds run from this change; the
  // minute already played does not count.
  minions().LastUnlockedMinion = 2;
  Seconds(39.9);
  EXPECT_FALSE(Item()->activeSelf());
  Seconds(0.2);
  EXPECT_TRUE(Item()->activeSelf());
}

TEST_F(FlyingItemTest, AWatchedVideoPaysAQuarterOfTheNextWeaponLevelPriceWhenItsCoinsArrive) {
  Seconds(43.1);
  ASSERT_TRUE(Item()->activeSelf());
  const double coins = gm().TotalCoins;
  // With no income per second, the difference in coins at the end is the reward alone.
  gm().CoinsSec = 0;
  events().Tap(engine::CenterOf(Item()));
  Seconds(0.6);
  EXPECT_FALSE(Item()->activeSelf());
  auto* message = Features::VideoWatchedEffect::Instance();
  ASSERT_TRUE(message->panel->activeSelf());
  const double quarter = UpgradeEconomy()[Index(UpgradeSlot::BetterBoxes)].BasePrice / 4;  // at level 0
  EXPECT_EQ(message->descriptionText->text,
            "YOU GOT " + Utilities::NiceCurrencyFormat(quarter) + " COINS BOOST! Nice!");
  message->OnClick_Close();
  // Time for the coins to reach the counter after the message is closed.
  Seconds(3);
  EXPECT_DOUBLE_EQ(gm().TotalCoins - coins, quarter);
}

}  // namespace
