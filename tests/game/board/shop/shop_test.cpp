/*
 * Covers the shop from its price table to the crate that lands on the board: prices, covered
 * items, buying, refusals, scrolling, the free weapon for a video and what a restart keeps.
 * StartShop stores a board and starts the game, OpenShop taps the shop button, and the tests then
 * work on items by position. Position p shows tier p + 1, because tier 0 is not sold, and Prices
 * uses the same offset. Purchases need both enough coins and a free cell, and a free weapon needs
 * the cell too.
 */
#include "game/board/shop/shop.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/audio.h"
#include "game/board/shop/watch_to_get_minion_from_shop.h"
#include "game/board/state/game_math.h"
#include "game/board/state/minion_catalogue.h"
#include "game/board/state/utilities.h"
#include "game/monetisation/ads_manager.h"
#include "support/first_session_fixture.h"

namespace {

class ShopTest : public FirstSessionFixture {
 protected:
  // A player past the tutorial who has reached `lastUnlocked`, with `coins`, and the board given.
  void StartShop(int lastUnlocked, double coins, const std::vector<std::pair<int, int>>& weapons = {}) {
    // The cells, weapons and coins must be in the store before the start reads them. The drop
    // timer is stopped at the end, so that a crate on the board comes from the shop and not from
    // the timer.
    StoreOpenLockedCells();
    StoreBoard(weapons, lastUnlocked, coins);
    StartPastTutorial();
    audio = RecordAudio();
    Frames(30);
    Clicker::Instance()->StopTimer();
  }
  Shop& shop() { return *Shop::Instance(); }
  // The position is one less than the tier; at() throws when the list has no such item.
  MinionItem& item(size_t position) { return *shop().MinionItemsLst.at(position); }
  void OpenShop() {
    ASSERT_TRUE(Tap(scene().FindDeep("ShopButton")));
    ASSERT_TRUE(Shown(shop().ShopHUD));
  }
  // Coins set as the game sets them, so the counter follows.
  void SetCoins(double coins) { gm().AddCoins(coins - gm().TotalCoins); }
  // Puts tier 0 weapons in the empty cells and leaves the occupied ones alone, then confirms that
  // no cell is free.
  void FillBoard() {
    for (int i = 0; i < Map::kCellCount; ++i)
      if (cell(i).IsEmpty) minions().SpawnMinionExecute(&cell(i), cell(i).gameObject(), 0, 0, false);
    Frames(30);
    ASSERT_FALSE(map().IsFreeCellAvailable());
  }

  engine::RecordingAudioBackend* audio = nullptr;
};

TEST_F(ShopTest, BasePricesAreSecondsOfTheTiersOwnProductionGrowingWithTheTier) {
  StartShop(0, 0);
  ASSERT_EQ(shop().Prices.size(), static_cast<size_t>(kTierCount - 1)) << "one base price per tier from tier 1 up";
  double previousSeconds = 0;
  for (int tier = 1; tier < kTierCount; ++tier) {
    // The production amount is halved to get coins per second, the same half the game manager
    // applies to its rate.
    const double perSecond = GameMath::GetCoinsAmountMinionProduce(tier) / 2;
    const double seconds = shop().Prices[tier - 1] / perSecond;
    EXPECT_GT(seconds, previousSeconds) << "tier " << tier;
    // Position tier - 1 holds this tier and tier - 2 the one below; tier 1 has none below and is
    // compared with 0.
    EXPECT_GT(shop().Prices[tier - 1], tier > 1 ? shop().Prices[tier - 2] : 0) << "dearer every tier";
    previousSeconds = seconds;
  }
  EXPECT_LE(shop().Prices[0] * MinionItem::kPriceFactor, 655) << "the tutorial's coins buy the first weapon";
}

TEST_F(ShopTest, EachPurchaseMakesAnItemFifteenPercentDearer) {
  StartShop(1, 0);
  MinionItem& m = item(0);
  // HowManyBought starts at 1, not 0, so the first price already carries one factor: 100 * 1.15 =
  // 115. With a count of 2 it is 115 * 1.15 = 132.25.
  m.UpdatePrice(100);
  EXPECT_NEAR(m.price, 115, 1e-5);
  EXPECT_EQ(m.PriceText->text, Utilities::NiceCurrencyFormat(m.price, 2));
  m.HowManyBought = 2;
  m.UpdatePrice(100);
  EXPECT_NEAR(m.price, 132.25, 1e-4);
  // The factor is a float widened to double, slightly off 1.15. That is why the checks above allow
  // a margin while this one, using the same float, does not.
  EXPECT_DOUBLE_EQ(m.price, 100 * static_cast<double>(1.15f) * static_cast<double>(1.15f));
}

TEST_F(ShopTest, OpeningTheShopRevealsTheReachedTiersAndCoversTheNextOnes) {
  StartShop(4, 0);
  OpenShop();
  ASSERT_EQ(shop().MinionItemsLst.size(), 4u + Shop::kCoveredItemsShown);
  for (size_t p = 0; p < shop().MinionItemsLst.size(); ++p) {
    // With tier 4 reached, positions 0 to 3 are open and position 4, which is tier 5, is the first
    // covered one.
    const bool reached = p + 1 <= 4;
    EXPECT_EQ(item(p).Locked, !reached) << p;
    EXPECT_EQ(item(p).BuyBtnGO->activeSelf(), reached) << p;
    EXPECT_EQ(item(p).LockedBtnGO->activeSelf(), !reached) << p;
  }
  EXPECT_EQ(item(2).Index, 3);
  // "4. Silent Shot": the number on a badge, the name beside it.
  EXPECT_EQ(item(2).MinionNameText->text, "Silent Shot");
  EXPECT_EQ(item(2).TierText->text, "4");
  EXPECT_EQ(item(2).MinionImage->sprite, "weapon_3");
  // A covered item gives nothing away: it has the unknown picture and its Index stays 0 instead of
  // naming the tier.
  EXPECT_EQ(item(5).MinionImage->sprite, MinionItem::kUnknownPicture);
  EXPECT_EQ(item(5).Index, 0);
  auto pictureStarts = [&](size_t p) {
    return item(p).MinionImage->GetComponent<engine::Animator>()->triggerCount("Start");
  };
  EXPECT_EQ(pictureStarts(2), 1) << "a weapon's picture comes alive as the item shows";
  EXPECT_EQ(pictureStarts(5), 0) << "an unknown box stays still";

  Tap(shop().ShopHUD->Find("Window/BackButton"));
  // 0.4 s and then 0.6 s after the tap lie on either side of the half second delay.
  Seconds(0.4);
  EXPECT_TRUE(Shown(shop().ShopHUD)) << "closes half a second after Back";
  Seconds(0.2);
  EXPECT_FALSE(Shown(shop().ShopHUD));
}

TEST_F(ShopTest, BuyingDropsACrateOfTheTierAndSpendsExactlyThePrice) {
  StartShop(3, 0);
  OpenShop();
  MinionItem& tier2 = item(1);
  // The first purchase costs the base price times one factor, since the count starts at 1.
  const double price = shop().Prices[1] * MinionItem::kPriceFactor;
  ASSERT_DOUBLE_EQ(tier2.price, price);
  SetCoins(price);
  // Drops the sounds recorded so far, so that the count below belongs to this purchase.
  audio->events.clear();
  ASSERT_TRUE(Tap(tier2.BuyBtnGO.get()));
  EXPECT_DOUBLE_EQ(gm().TotalCoins, 0);
  EXPECT_EQ(UIManager::Instance()->TotalCoinsText->text, "0");
  ASSERT_EQ(CratesOnBoard(), 1);
  EXPECT_EQ(scene().FindObjectOfType<Crate>()->MinionIndex, 2);
  // The count goes from 1 to 2 and the item is priced again at once, ready for the next tap.
  EXPECT_EQ(tier2.HowManyBought, 2);
  EXPECT_DOUBLE_EQ(tier2.price, price * MinionItem::kPriceFactor);
  EXPECT_EQ(tier2.PriceText->text, Utilities::NiceCurrencyFormat(tier2.price, 2));
  EXPECT_EQ(tier2.Animator->triggerCount("Start"), 1);
  EXPECT_EQ(audio->Count("oneshot", "OnMinionBuy"), 1);
}

TEST_F(ShopTest, TooFewCoinsBuyNothing) {
  StartShop(3, 0);
  OpenShop();
  MinionItem& tier1 = item(0);
  // One hundredth of a coin short; the tap still reaches the button, but neither coins, board nor
  // count may move.
  SetCoins(tier1.price - 0.01);
  ASSERT_TRUE(Tap(tier1.BuyBtnGO.get()));
  EXPECT_DOUBLE_EQ(gm().TotalCoins, tier1.price - 0.01);
  EXPECT_EQ(CratesOnBoard(), 0);
  EXPECT_EQ(tier1.HowManyBought, 1);
}

TEST_F(ShopTest, AFullBoardTakesNoCoinsAndSaysSo) {
  StartShop(3, 0);
  FillBoard();
  OpenShop();
  // Far more coins than the item costs, so only the full board can be the reason for the refusal.
  SetCoins(1e6);
  audio->events.clear();
  ASSERT_TRUE(Tap(item(0).BuyBtnGO.get()));
  EXPECT_DOUBLE_EQ(gm().TotalCoins, 1e6);
  EXPECT_EQ(CratesOnBoard(), 0);
  EXPECT_EQ(item(0).HowManyBought, 1);
  EXPECT_EQ(audio->Count("oneshot", "NotEnough"), 1);
  EXPECT_TRUE(Shown(shop().FullIndicator));
  const engine::Rect notice = shop().FullIndicator->transform().WorldRect();
  const engine::Rect list = shop().ShopHUD->Find("Window/Viewport")->transform().WorldRect();
  // The y axis points up here, so the top edge of the notice, y plus height, must not pass the
  // bottom edge of the list.
  EXPECT_LE(notice.y + notice.height, list.y) << "the notice sits under the list, covering no item";
}

TEST_F(ShopTest, AFullBoardAtTheTutorialsPurchaseStepEndsTheTutorial) {
  StartShop(3, 0);
  FillBoard();
  OpenShop();
  // The start was past the tutorial, so the purchase step is set by hand. On a full board that
  // step could not be completed, and the refused purchase finishes the tutorial instead.
  tutorial().currentStep = static_cast<int32_t>(TutorialStep::UseYourCoins);
  SetCoins(1e6);
  ASSERT_TRUE(Tap(item(0).BuyBtnGO.get()));
  EXPECT_TRUE(tutorial().IsFinished());
  EXPECT_EQ(Reported("Tutorial_8_Finished"), 1);
  EXPECT_DOUBLE_EQ(gm().TotalCoins, 1e6);
}

TEST_F(ShopTest, BuyButtonsFadeWhileTheirPriceIsOutOfReach) {
  StartShop(3, 0);
  OpenShop();
  // Coins equal to the second price put one item below, one exactly at and one above what the
  // player can pay.
  SetCoins(item(1).price);
  Frames(1);
  auto alpha = [&](size_t p) { return item(p).BuyBtnGO->GetComponent<engine::Image>()->color.a; };
  EXPECT_FLOAT_EQ(alpha(0), 1);
  EXPECT_FLOAT_EQ(alpha(1), 1) << "exactly the price is enough";
  EXPECT_FLOAT_EQ(alpha(2), 0.5f);
}

TEST_F(ShopTest, HoldingABuyButtonStopsTheListScrollingUntilHalfASecondAfterRelease) {
  StartShop(3, 0);
  OpenShop();
  const engine::Vec2 at = engine::CenterOf(item(0).BuyBtnGO.get());
  events().PointerDown(0, at);
  // The press itself switches scrolling off, before any release. It is still off 0.4 s after the
  // release and on again by 0.6 s.
  EXPECT_FALSE(shop().ScrollRect->enabled());
  events().PointerUp(0, at);
  Seconds(0.4);
  EXPECT_FALSE(shop().ScrollRect->enabled());
  Seconds(0.2);
  EXPECT_TRUE(shop().ScrollRect->enabled());
}

TEST_F(ShopTest, TheListScrollsToTheLaterTiers) {
  StartShop(30, 0);
  OpenShop();
  // Position 29 is tier 30, the highest one reached, so it has a buy button although it starts out
  // of view.
  MinionItem& last = item(29);
  ASSERT_FALSE(Tap(last.BuyBtnGO.get())) << "below the viewport at first";
  const engine::Vec2 middle = engine::CenterOf(shop().ScrollRect->gameObject());
  // The contents follow the finger, so dragging upwards brings the later items into the viewport.
  // The frame after it comes before the next tap.
  events().Drag(middle, middle + engine::Vec2{0, 4500}, 0, 20);
  Frames(1);
  SetCoins(last.price);
  EXPECT_TRUE(Tap(last.BuyBtnGO.get()));
  EXPECT_EQ(CratesOnBoard(), 1);
}

TEST_F(ShopTest, MoreCoinsThanTheCheapestBasePriceIsEnoughForAnyWeapon) {
  StartShop(1, 0);
  // The comparison is with the base price of tier 1, without the factor an item adds, and it is
  // strict.
  SetCoins(shop().Prices[0]);
  EXPECT_FALSE(shop().IsEnoughCoinsToBuyAnyMinion()) << "below, not equal";
  SetCoins(shop().Prices[0] + 1);
  EXPECT_TRUE(shop().IsEnoughCoinsToBuyAnyMinion());
  // Two distant entries, tier 1 and tier 100, are noted before the call to show that halving
  // reaches far down the table.
  const double first = shop().Prices[0], hundredth = shop().Prices[99];
  shop().DecreaseAllPrices();
  EXPECT_DOUBLE_EQ(shop().Prices[0], first / 2);
  EXPECT_DOUBLE_EQ(shop().Prices[99], hundredth / 2);
}

// The video offer: the item four tiers below the highest reached, while a cell is free.
struct Offer {
  int lastUnlocked;
  int offeredPosition;  // -1: none
};

class ShopVideoOfferTest : public ShopTest, public ::testing::WithParamInterface<Offer> {};

TEST_P(ShopVideoOfferTest, TheVideoButtonSitsOnTheRightItem) {
  const Offer o = GetParam();
  StartShop(o.lastUnlocked, 0);
  OpenShop();
  // The covered items are checked too, so a button in the wrong place fails as well as a missing
  // one.
  for (size_t p = 0; p < shop().MinionItemsLst.size(); ++p)
    EXPECT_EQ(item(p).WatchBtnGO->activeSelf(), static_cast<int>(p) == o.offeredPosition) << p;
}

// The offered tier is the highest minus four: 5 gives tier 1 at position 0, and 12 gives tier 8 at
// position 7. For 4 the result is tier 0, which the shop does not sell, so there is no offer.
INSTANTIATE_TEST_SUITE_P(ByHighestTier, ShopVideoOfferTest,
                         ::testing::Values(Offer{3, -1}, Offer{4, -1}, Offer{5, 0}, Offer{6, 1}, Offer{12, 7}),
                         [](const auto& info) { return "Tier" + std::to_string(info.param.lastUnlocked); });

TEST_F(ShopTest, NoVideoOfferOnAFullBoard) {
  // Tier 8 would normally offer tier 4, so the full board alone accounts for the missing button.
  StartShop(8, 0);
  FillBoard();
  OpenShop();
  for (const auto& m : shop().MinionItemsLst) EXPECT_FALSE(m->WatchBtnGO->activeSelf());
}

TEST_F(ShopTest, AWatchedVideoGivesTheFreeWeaponOfTheItem) {
  StartShop(7, 0);
  OpenShop();
  // Highest tier 7 minus four is tier 3, at position 2.
  MinionItem& offered = item(2);
  ASSERT_TRUE(Shown(offered.WatchBtnGO));
  // Instant ads: the video plays to its end at the tap.
  ASSERT_TRUE(Tap(offered.WatchBtnGO.get()));
  Frames(3);
  auto& offer = *WatchToGetMinionFromShop::Instance();
  EXPECT_EQ(offer.minionIndex, 3);
  ASSERT_EQ(CratesOnBoard(), 1);
  EXPECT_EQ(scene().FindObjectOfType<Crate>()->MinionIndex, 3);
  EXPECT_TRUE(Shown(offer.SuccessPanel));
  EXPECT_EQ(offer.DescriptionText->text, "You just received your free " + minions().Names[3]);
  EXPECT_EQ(offer.MinionImage->sprite, "weapon_3");
  EXPECT_EQ(offer.TitleAnimator->triggerCount("Start"), 1);
  EXPECT_DOUBLE_EQ(gm().TotalCoins, 0) << "free";
  ASSERT_TRUE(Tap(offer.SuccessPanel->Find("Window/OkButton")));
  EXPECT_FALSE(Shown(offer.SuccessPanel));
}

TEST_F(ShopTest, TheVideoOfferHidesWhileTheBoardIsFullAndComesBackWithAFreeCell) {
  StartShop(7, 0);
  OpenShop();
  MinionItem& offered = item(2);
  ASSERT_TRUE(Shown(offered.WatchBtnGO));
  FillBoard();
  EXPECT_FALSE(Shown(offered.WatchBtnGO)) << "hidden as soon as the last cell fills";
  // The weapon is destroyed directly rather than through the game, so the test marks the cell as
  // empty itself.
  engine::Destroy(WeaponIn(5)->gameObject());
  cell(5).IsEmpty = true;
  Frames(2);
  EXPECT_TRUE(Shown(offered.WatchBtnGO));
}

TEST_F(ShopTest, AFreeWeaponEarnedOnAFullBoardWaitsForTheNextFreeCellEvenAcrossARestart) {
  StartShop(7, 0);
  OpenShop();
  auto& offer = *WatchToGetMinionFromShop::Instance();
  // Sets the tier that a tap on the video button would have set, then calls the callback by hand,
  // because the button is hidden once the board is full.
  offer.minionIndex = 3;
  FillBoard();
  offer.VideoWatchedCallback();
  Frames(2);
  EXPECT_EQ(CratesOnBoard(), 0);
  EXPECT_FALSE(Shown(offer.SuccessPanel));
  EXPECT_EQ(offer.waitingTier(), 3);
  EXPECT_TRUE(log.Contains("The free weapon waits for a free cell"));
  // The waiting tier is already in the store before the restart, so the earned weapon does not
  // depend on the run that earned it.
  EXPECT_EQ(store.GetInt(WatchToGetMinionFromShop::kWaitingKey, -1), 3);

  Seconds(3);  // the board is saved from the third second on
  Restart();
  Seconds(1.5);  // the late cells are filled a second after start
  ASSERT_FALSE(map().IsFreeCellAvailable()) << "the saved board is full again";
  // Looked up again, because the earlier reference belongs to the run before the restart.
  auto& restored = *WatchToGetMinionFromShop::Instance();
  EXPECT_EQ(restored.waitingTier(), 3);
  engine::Destroy(WeaponIn(0)->gameObject());
  cell(0).IsEmpty = true;
  Frames(3);
  ASSERT_EQ(CratesOnBoard(), 1) << "the reward lands in the freed cell";
  EXPECT_EQ(scene().FindObjectOfType<Crate>()->MinionIndex, 3);
  EXPECT_TRUE(Shown(restored.SuccessPanel));
  // Once delivered, both the waiting tier and its key are cleared; a key left behind would hand
  // out the weapon again after the next start.
  EXPECT_EQ(restored.waitingTier(), WatchToGetMinionFromShop::kNoneWaiting);
  EXPECT_FALSE(store.HasKey(WatchToGetMinionFromShop::kWaitingKey));
}

TEST_F(ShopTest, PurchaseCountsAreStoredSoARestartKeepsThePrices) {
  StartShop(3, 0);
  OpenShop();
  SetCoins(1e6);
  ASSERT_TRUE(Tap(item(1).BuyBtnGO.get()));
  ASSERT_TRUE(Tap(item(1).BuyBtnGO.get()));
  const double price = item(1).price;
  // The key uses the tier, not the position: position 1 is tier 2. Two purchases take the count
  // from 1 to 3.
  EXPECT_EQ(store.GetInt(MinionItem::BoughtKey(2), -1), 3);
  EXPECT_FALSE(store.HasKey(MinionItem::BoughtKey(1))) << "an item never bought keeps no count";

  // Written before the restart, when the counts are read back. The negative count belongs to
  // position 2, which must fall back to 1 below.
  store.SetInt(MinionItem::BoughtKey(3), -4);  // a damaged count is ignored
  Restart();
  Frames(30);
  OpenShop();
  EXPECT_EQ(item(1).HowManyBought, 3);
  EXPECT_DOUBLE_EQ(item(1).price, price);
  EXPECT_EQ(item(0).HowManyBought, 1);
  EXPECT_EQ(item(2).HowManyBought, 1);
}

}  // namespace
