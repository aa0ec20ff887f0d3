/*
 * Checks the gift, the mystery box and the coins box from their waiting times to what they pay.
 * StartWithBest() starts a board for a given best tier, from which the expected reward tiers are
 * worked out. The tests then let time pass, tap the real scene objects or call the box directly,
 * and read the result from the crates, the cells, the coin total and the store. Boxes on the board
 * are found by their component through BoxOnBoard(), while CratesOnBoard() counts the entries of
 * the crates manager.
 */
#include <set>
#include <string>

#include "game/boosters/reward_boxes/coins_box.h"
#include "game/boosters/reward_boxes/coins_box_crate.h"
#include "game/boosters/reward_boxes/gift_box.h"
#include "game/boosters/reward_boxes/mystery_box.h"
#include "game/boosters/reward_boxes/mystery_box_crate.h"
#include "game/progression/achievements/achievements.h"
#include "support/board_fixture.h"

namespace {

class RewardBoxesTest : public BoardFixture {
 protected:
  void StartWithBest(int best) {
    store.SetString("TotalCoins", "100");
    store.SetInt("KeeperSaveExist", 1);
    store.SetInt("LastUnlockedMinion", best);
    StartBoard();
    clicker().StopTimer();
    HoldTimedEvents();
  }
  // The tap goes to a point on the screen and not to the object itself, so an inactive object
  // would let it land on whatever else is there. Hence the check before it.
  void TapObject(engine::GameObject* o) {
    ASSERT_NE(o, nullptr);
    ASSERT_TRUE(o->activeInHierarchy()) << o->name();
    events().Tap(engine::CenterOf(o));
    Frames(1);
  }
  void TapPath(const std::string& path) { TapObject(scene().Find(path)); }
  template <class T>
  engine::GameObject* BoxOnBoard() {
    // Returns the first match in cell order, or null when no cell holds such a box.
    for (int i = 0; i < Map::kCellCount; ++i)
      if (engine::GameObject* item = cell(i).Item(); item && item->GetComponent<T>()) return item;
    return nullptr;
  }
  int CratesOnBoard() { return static_cast<int>(CratesManager::Instance()->CrateEntries().size()); }
  void FillBoard() {
    // Cells that already hold something keep it; the others get tiers 0, 1, 2, 0, 1 and so on by
    // their number.
    for (int i = 0; i < Map::kCellCount; ++i)
      if (cell(i).IsReallyEmpty()) Place(i % 3, i);
  }
};

TEST_F(RewardBoxesTest, TheGiftWaitsNinetyThenOneHundredTwentyThenAlwaysOneHundredEightySeconds) {
  StartWithBest(6);
  GiftBox& gift = *GiftBox::Instance();
  EXPECT_FLOAT_EQ(gift._currTimer, 0) << "the first gift is free at once";
  // The second 180 is there to show that the wait stops growing after the third gift.
  for (int expected : {90, 120, 180, 180}) {
    gift.OnClick_GetGift();
    Frames(1);
    // One frame has already run since the claim, so one frame's time is gone from the full wait.
    EXPECT_FLOAT_EQ(gift._currTimer, static_cast<float>(expected) - engine::Time::deltaTime());
    Seconds(expected + 0.1);
    EXPECT_LE(gift._currTimer, 0);
  }
  // Four gifts were taken, yet the level stops at 2, the one with the longest wait.
  EXPECT_EQ(gift._giftLevel, 2);
  EXPECT_EQ(store.GetInt("GiftLevel", -1), 2);
  EXPECT_EQ(CratesOnBoard(), 4);
  Restart();
  Frames(1);
  EXPECT_EQ(GiftBox::Instance()->_giftLevel, 2);
}

TEST_F(RewardBoxesTest, AGiftOnAFullBoardDropsNothing) {
  StartWithBest(6);
  FillBoard();
  GiftBox::Instance()->OnClick_GetGift();
  Seconds(0.5);
  EXPECT_EQ(CratesOnBoard(), 0);
  // The default of -1 comes back when the key was never written, so a gift that found no cell did
  // not move the level on.
  EXPECT_EQ(store.GetInt("GiftLevel", -1), -1);
}

TEST_F(RewardBoxesTest, TheShopShowsTheGiftPastTierFour) {
  StartWithBest(5);
  TapPath("Canvas/Hud/BottomElements/ShopButton");
  EXPECT_TRUE(GiftBox::Instance()->ButtonFreeGO->activeInHierarchy());
  TapObject(GiftBox::Instance()->ButtonGO.get());
  Seconds(0.6);
  EXPECT_EQ(CratesOnBoard(), 1);
  EXPECT_EQ(CratesManager::Instance()->CrateEntries()[0].tier, 3) << "two tiers below the best";
  EXPECT_TRUE(GiftBox::Instance()->ButtonTimerGO->activeInHierarchy());
}

TEST_F(RewardBoxesTest, AMysteryBoxDropsForAPlayerPastTheTutorialAndItsTapCountsTheAchievement) {
  StartWithBest(10);
  // 299 seconds without a box and 301 with one put the drop at about 300 seconds.
  Seconds(299);
  EXPECT_EQ(BoxOnBoard<MysteryBoxCrate>(), nullptr);
  Seconds(2);
  engine::GameObject* box = BoxOnBoard<MysteryBoxCrate>();
  ASSERT_NE(box, nullptr);
  // The cell is taken before the tap, since the box no longer leads to it once it is gone from the
  // board.
  Cell* boxCell = box->parent()->GetComponent<Cell>();
  const int taps = store.GetInt(Achievements::PointsKey(AchievementsEnum::GottaTapFast), 0);
  TapObject(box);
  Frames(1);
  EXPECT_TRUE(boxCell->IsEmpty);
  EXPECT_TRUE(MysteryBox::Instance()->PanelGO->activeSelf());
  EXPECT_EQ(store.GetInt(Achievements::PointsKey(AchievementsEnum::MysteryHero), 0), 1);
  EXPECT_EQ(store.GetInt(Achievements::PointsKey(AchievementsEnum::GottaTapFast), 0), taps + 1);
}

TEST_F(RewardBoxesTest, TheMysteryTierLiesFourToSixBelowTheBestAndTheVideoRaisesItToTheTarget) {
  StartWithBest(10);
  MysteryBox& mystery = *MysteryBox::Instance();
  std::set<int> seen;
  for (int i = 0; i < 30; ++i) {
    mystery.ShowRewardPanel("MYSTERY BOX");
    seen.insert(mystery._currMinionIndex);
  }
  // With a best tier of 10 the target is 10 - 4 = 6, and the panel opens one or two tiers under
  // it, at 5 or 4. Thirty draws give both a chance to come up.
  EXPECT_EQ(seen, (std::set<int>{4, 5}));
  // The last draw was random, so tier and button are set by hand to the lower start, which needs
  // two videos: 4 to 5, then 5 to 6.
  mystery._currMinionIndex = 4;
  mystery.UpgradeButtonGO->SetActive(true);
  Seconds(1.1);
  TapObject(mystery.UpgradeButtonGO.get());
  Seconds(0.5);
  EXPECT_EQ(mystery._currMinionIndex, 5);
  TapObject(mystery.UpgradeButtonGO.get());
  Seconds(0.5);
  EXPECT_EQ(mystery._currMinionIndex, 6);
  // At the target there is nothing left to raise, so the button gives way to the success sign.
  EXPECT_FALSE(mystery.UpgradeButtonGO->activeSelf());
  EXPECT_TRUE(mystery.UpgradedSuccesfulGO->activeSelf());
  EXPECT_EQ(mystery.MinionImg->sprite, "weapon_6");

  TapObject(mystery.CloseButtonGO.get());
  mystery.OnClick_Close();
  Seconds(0.6);
  ASSERT_EQ(CratesOnBoard(), 1) << "one crate however often close is pressed";
  EXPECT_EQ(CratesManager::Instance()->CrateEntries()[0].tier, 6);
}

TEST_F(RewardBoxesTest, ALowBestTierShowsTierOneAtItsTarget) {
  StartWithBest(4);
  MysteryBox& mystery = *MysteryBox::Instance();
  mystery.ShowRewardPanel("MYSTERY BOX");
  // Four below a best tier of 4 would be 0, so the panel shows tier 1 instead. That is already the
  // target, and no video is offered.
  EXPECT_EQ(mystery._currMinionIndex, 1);
  EXPECT_FALSE(mystery.UpgradeButtonGO->activeSelf());
  EXPECT_TRUE(mystery.UpgradedSuccesfulGO->activeSelf());
}

TEST_F(RewardBoxesTest, ACoinsBoxPaysFortySecondsAndTheVideoTriplesIt) {
  StartWithBest(6);
  Seconds(221);
  engine::GameObject* box = BoxOnBoard<CoinsBoxCrate>();
  ASSERT_NE(box, nullptr);
  // Sets a round income for the sums below: 40 * 5 = 200 at the tap, and 3 * 200 = 600 after the
  // video, which therefore adds just the missing 400.
  gm().CoinsSec = 5;
  const double before = gm().TotalCoins;
  const int taps = store.GetInt(Achievements::PointsKey(AchievementsEnum::GottaTapFast), 0);
  TapObject(box);
  CoinsBox& coins = *CoinsBox::Instance();
  EXPECT_DOUBLE_EQ(gm().TotalCoins - before, 200);
  EXPECT_EQ(store.GetInt(Achievements::PointsKey(AchievementsEnum::GottaTapFast), 0), taps + 1);
  EXPECT_EQ(coins.CoinsAmountText->text,
            "You received 200 coins. Would you like to <color=#ffa500ff>triple</color> them to "
            "<color=#ffa500ff>600</color>?");
  TapObject(coins.WatchButtonGO.get());
  Seconds(0.5);
  EXPECT_DOUBLE_EQ(gm().TotalCoins - before, 600);
  EXPECT_EQ(coins.CoinsAmountText->text, "Here are your <color=#ffa500ff>600</color> coins!");
  coins.VideoWatchedCallback();
  EXPECT_DOUBLE_EQ(gm().TotalCoins - before, 600) << "a second report of the video pays nothing";
}

TEST_F(RewardBoxesTest, ADueCoinsBoxWithoutACellIsSkippedAndItsIntervalRestarts) {
  StartWithBest(6);
  FillBoard();
  Seconds(221);
  EXPECT_EQ(BoxOnBoard<CoinsBoxCrate>(), nullptr);
  // A timer that had run out and stayed at zero, trying again in every frame, would fail here. The
  // skipped box has to wait its whole interval again.
  EXPECT_GT(CoinsBox::Instance()->_currTimer, 200);
}

}  // namespace
