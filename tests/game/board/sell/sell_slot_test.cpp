/*
 * Plays the selling of weapons on a real board: a simulated finger drags a weapon from its cell to
 * the slot, and the tests then look at the cell, the coins, the stored count and the log. A weapon
 * below the best tier is sold on release, while the best one first opens a panel with a keep and a
 * sell button. The last test leaves the dragging to the autoplay bot on a board with no move left.
 * Each test calls StartSelling before anything else, since that starts the board the other helpers
 * act on.
 */
#include "game/board/sell/sell_slot.h"

#include <string>

#include "game/board/shop/shop.h"
#include "game/board/state/utilities.h"
#include "game/devtools/sell_player.h"
#include "support/board_fixture.h"

namespace {

class SellSlotTest : public BoardFixture {
 protected:
  // A player whose best tier is `best`, the drop timer held.
  void StartSelling(int best, GameOptions options = DefaultOptions()) {
    // Both values are stored before StartBoard, so they are in place when the board comes up.
    store.SetString("TotalCoins", "0");
    store.SetInt("LastUnlockedMinion", best);
    StartBoard(options);
    // With the timer stopped, no dropped weapon fills a cell during the test, and a timer found
    // running after a sale was started again by that sale.
    clicker().StopTimer();
  }
  SellSlot& slot() { return *SellSlot::Instance(); }
  // A finger drags the weapon of a cell onto the slot and lets go.
  void DragToSlot(int fromCell) {
    const engine::Vec2 to = engine::CenterOf(slot().gameObject());
    Lift(CenterOfWeapon(fromCell), to);
    events().PointerUp(0, to);
    Frames(2);
  }
  std::string SoldLine(int tier) {
    // The log counts tiers from 1 while the code counts from 0, so selling tier 2 is logged as
    // tier 3.
    return "Sold a weapon of tier " + std::to_string(tier + 1) + " for " +
           Utilities::NiceCurrencyFormat(SellSlot::SellPrice(tier), 2);
  }
  // A null object counts as not shown.
  bool Shown(engine::GameObject* o) { return o && o->activeInHierarchy(); }
};

TEST_F(SellSlotTest, AWeaponBelowTheBestSellsAtOnceForAQuarterOfItsProductionPrice) {
  StartSelling(5);
  Place(2, 0);
  Place(5, 1);
  // Taken after both weapons are placed, so the rate includes the one about to be sold.
  const double coins = gm().TotalCoins, perSecond = gm().CoinsSec;
  const double price = Shop::ProductionPriceOf(2) * SellSlot::kShareOfProductionPrice;
  EXPECT_LT(price, Shop::Instance()->Prices[1]) << "never worth buying to sell";
  ASSERT_DOUBLE_EQ(SellSlot::SellPrice(2), price);

  DragToSlot(0);
  EXPECT_FALSE(Shown(slot().ConfirmPanel.get())) << "no question below the best tier";
  EXPECT_EQ(WeaponIn(0), nullptr);
  EXPECT_TRUE(cell(0).IsEmpty);
  EXPECT_TRUE(cell(0).IsReallyEmpty());
  EXPECT_DOUBLE_EQ(gm().TotalCoins, coins + price);
  // A weapon adds half its table entry to the rate: for tier 2 the entry is 35.84, so the sale
  // takes off 17.92.
  EXPECT_DOUBLE_EQ(gm().CoinsSec, perSecond - GameMath::GetCoinsAmountMinionProduce(2) * 0.5);
  EXPECT_EQ(store.GetInt(SellSlot::kSoldCountKey, 0), 1);
  EXPECT_TRUE(log.Contains(SoldLine(2)));
  EXPECT_TRUE(clicker().isActivated) << "the freed cell restarts the drop timer";
  ASSERT_NE(WeaponIn(1), nullptr);
}

TEST_F(SellSlotTest, TheBestWeaponAsksFirstAndStaysWhenKept) {
  StartSelling(5);
  Place(5, 3);
  const double coins = gm().TotalCoins;

  DragToSlot(3);
  ASSERT_TRUE(Shown(slot().ConfirmPanel.get()));
  EXPECT_EQ(slot().ConfirmText->text, SellSlot::ConfirmLine(*WeaponIn(3)));
  EXPECT_NE(slot().ConfirmText->text.find("Sell your best weapon,"), std::string::npos);
  ASSERT_NE(WeaponIn(3), nullptr) << "back on its cell while the question is open";
  events().Tap(engine::CenterOf(slot().ConfirmPanel->Find("Window/KeepButton")));
  Frames(2);
  EXPECT_FALSE(Shown(slot().ConfirmPanel.get()));
  ASSERT_NE(WeaponIn(3), nullptr);
  EXPECT_EQ(WeaponIn(3)->Index, 5);
  EXPECT_DOUBLE_EQ(gm().TotalCoins, coins);
  // Keeping the weapon must not even create the key; it is written by a real sale.
  EXPECT_FALSE(store.HasKey(SellSlot::kSoldCountKey));

  DragToSlot(3);
  events().Tap(engine::CenterOf(slot().ConfirmPanel->Find("Window/SellButton")));
  Frames(2);
  EXPECT_EQ(WeaponIn(3), nullptr);
  EXPECT_DOUBLE_EQ(gm().TotalCoins, coins + SellSlot::SellPrice(5));
  EXPECT_TRUE(log.Contains(SoldLine(5)));

  Seconds(3);
  Restart();
  Frames(2);
  // Two drags were made but only the second ended in a sale, so the count is 1.
  EXPECT_EQ(SellSlot::Instance()->SoldCount, 1) << "the count is kept";
}

TEST_F(SellSlotTest, AutoplaySellsItsLowestWeaponWhenTheBoardIsStuck) {
  GameOptions options = DefaultOptions();
  options.autoplay = true;
  StartSelling(Map::kCellCount - 1, options);
  // Tiers run down from kCellCount - 1 in the first cell to 0 in the last, so no two match and
  // nothing can merge. The lowest weapon sits in the last cell, so a bot that simply took the
  // first cell would be caught.
  for (int i = 0; i < Map::kCellCount; ++i)
    minions().SpawnMinionExecute(&cell(i), cell(i).gameObject(), Map::kCellCount - 1 - i, 0, true);
  Seconds(0.6);
  ASSERT_TRUE(SellPlayer::BoardIsStuck()) << "no free cell and no pair";

  Seconds(5);
  const auto lines = log.Lines();
  // rfind with position 0 tests for a prefix, and find_if stops at the earliest sale; later sales
  // by the bot do not matter.
  const auto sold = std::find_if(lines.begin(), lines.end(),
                                 [](const std::string& l) { return l.rfind("Sold a weapon of tier ", 0) == 0; });
  ASSERT_NE(sold, lines.end()) << "the bot found the way out";
  EXPECT_EQ(*sold, SoldLine(0)) << "the lowest weapon goes first";
  EXPECT_FALSE(SellPlayer::BoardIsStuck());
  // The bot's drag must end with its finger lifted.
  EXPECT_EQ(events().pointerCount(), 0);
}

}  // namespace
