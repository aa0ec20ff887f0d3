/*
 * Runs the upgrade rows inside a started game, from the price of a level to what that level
 * changes on the board, in the drop timer and in production. A typical test puts levels in the
 * store, calls StartPlaying so that the game reads them, sets the balance, opens the panel, taps a
 * buy button, then checks the level, the balance, the row's texts and the stored value. Levels
 * count from zero, so a row's last level is MaxLevel - 1. Tests that need round figures overwrite
 * an upgrade's prices, limits or level after StartPlaying, because the objects exist only from
 * then on. Rows and upgrades share one position: 0 to 5 are bought with coins, 6 to 10 with gems,
 * and 11 exists in the simplified version alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/board/grid/crate.h"
#include "game/board/grid/crates_manager.h"
#include "game/board/state/game_math.h"
#include "game/board/state/utilities.h"
#include "game/progression/upgrades/buying_factor.h"
#include "game/progression/upgrades/coin_upgrades.h"
#include "game/progression/upgrades/gem_upgrades.h"
#include "game/progression/upgrades/super_upgrade.h"
#include "game/progression/upgrades/upgrade_economy.h"
#include "game/progression/upgrades/upgrade_for_video_if_not_enough_coins.h"
#include "support/progression_fixture.h"

namespace {

class UpgradesTest : public ProgressionFixture {
 protected:
  // Coins for exactly `levels` more levels of a row.
  double PriceOfNext(size_t position, int levels) {
    // The sum starts at the current level, so it has to be taken before the purchases it is meant
    // to pay for.
    double total = 0;
    for (int i = 0; i < levels; ++i) total += upgrade(position).PriceAtLevel(upgrade(position).CurrentLevel + i);
    return total;
  }
  int Purchases(size_t position, int before) { return upgrade(position).CurrentLevel - before; }
};

TEST_F(UpgradesTest, PricesGrowByTheMultiplierOncePerLevel) {
  StartPlaying();
  Upgrades::UpgradeBase& u = upgrade(0);
  u.BasePrice = 100;
  u.PriceMultiplier = 1.5;
  EXPECT_DOUBLE_EQ(u.PriceAtLevel(0), 100);
  EXPECT_DOUBLE_EQ(u.PriceAtLevel(1), 150);
  EXPECT_DOUBLE_EQ(u.PriceAtLevel(2), 225);
  // A level below zero multiplies nothing and costs the base price.
  EXPECT_DOUBLE_EQ(u.PriceAtLevel(-3), 100);
}

// Asked in any order, and after the price rule changed, each price is the walk from the base, to the bit.
TEST_F(UpgradesTest, PricesAskedInAnyOrderAreTheWalkFromTheBase) {
  StartPlaying();
  Upgrades::UpgradeBase& u = upgrade(0);
  // Repeated multiplication, not a power: the two can round differently in the last bits, and the
  // comparison below is exact.
  const auto walk = [&u](int32_t level) {
    double price = u.BasePrice;
    for (int32_t i = 0; i < level; ++i) price *= u.PriceMultiplier;
    return price;
  };
  struct Ask {
    int32_t level;
    double base;
    double multiplier;
  };
  // The order is chosen against a price remembered from the ask before: the same level twice, a
  // long jump to 250, one step on, back to 40, below zero, then level 41 again with another
  // multiplier, and 42 with another base. A remembered price may be walked on only while the base
  // and the multiplier are the same and the level has not gone down.
  const Ask asks[] = {{0, 100, 1.07},   {1, 100, 1.07},   {2, 100, 1.07},  {2, 100, 1.07},  {250, 100, 1.07},
                      {251, 100, 1.07}, {40, 100, 1.07},  {-1, 100, 1.07}, {41, 100, 1.07}, {41, 100, 1.13},
                      {42, 7.5, 1.13},  {500, 7.5, 1.13}, {0, 7.5, 1.13},  {3, 7.5, 1.13}};
  for (const Ask& ask : asks) {
    u.BasePrice = ask.base;
    u.PriceMultiplier = ask.multiplier;
    EXPECT_EQ(u.PriceAtLevel(ask.level), walk(ask.level)) << "level " << ask.level << " x" << ask.multiplier;
  }
}

TEST_F(UpgradesTest, ATapOnTheBuyButtonBuysOneLevelAndCharges) {
  StartPlaying(false, 0);
  const double price = upgrade(0).PriceAtLevel(0);
  // One coin more than the price, so the balance of 1 below shows that exactly one level was
  // charged.
  SetCoins(price + 1);
  OpenPanel();
  ASSERT_TRUE(Tap(BuyButton(0)));
  EXPECT_EQ(upgrade(0).CurrentLevel, 1);
  EXPECT_EQ(store.GetInt("UpgradeFasterBoxesLevel", -1), 1);
  EXPECT_DOUBLE_EQ(gm().TotalCoins, 1);
  EXPECT_EQ(PurchaseSounds(), 1);
  // The row counts from one for the player: level 1 reads as 2.
  EXPECT_EQ(row(0).levelText->text, "2/" + std::to_string(upgrade(0).MaxLevel));
  EXPECT_EQ(row(0).priceText->text, Utilities::NiceCurrencyFormat(upgrade(0).PriceAtLevel(1), 2));
  EXPECT_EQ(row(1).priceText->text, Utilities::NiceCurrencyFormat(upgrade(1).PriceAtLevel(0), 2));
  // The interval is 8 s less 0.1 s for the level plus one: 8 - 0.1 * 2 = 7.8 at level 1.
  EXPECT_FLOAT_EQ(Clicker::Instance()->destinationSeconds, 7.8f) << "the drop interval follows at once";
}

TEST_F(UpgradesTest, TheLastLevelReadsMaxAndATapBuysNothing) {
  store.SetInt("UpgradeDoubledBoxesLevel", 8);
  StartPlaying();
  upgrade(3).MaxLevel = 10;
  // With ten levels counted from zero, 9 is the last one.
  upgrade(3).CurrentLevel = 9;
  // Far more than a level costs, so that only the last level can be what stops the purchase.
  SetCoins(1e30);
  OpenPanel();
  EXPECT_EQ(row(3).priceText->text, "MAX");
  EXPECT_EQ(row(3).levelText->text, "10/10");
  EXPECT_EQ(row(3).buyButtonImg->sprite, upgrades().CoinsGrayBuyBtn);
  EXPECT_FALSE(Tap(BuyButton(3))) << "the button no longer takes touches";
  // Called directly, past the button that takes no touches, because the handler has to refuse by
  // itself too.
  row(3).OnClick_Upgrade();
  EXPECT_EQ(upgrade(3).CurrentLevel, 9);
  EXPECT_DOUBLE_EQ(gm().TotalCoins, 1e30);
}

TEST_F(UpgradesTest, MaxModeBuysExactlyTheAffordableLevels) {
  StartPlaying();
  // The sum of three rising prices: after the third level nothing is left for a fourth.
  SetCoins(PriceOfNext(4, 3));
  OpenPanel();
  ASSERT_TRUE(Tap(Window()->Find("MaxButton")));
  EXPECT_EQ(upgrades().BuyingFactor->GetBuyFactor(), BuyFactor::Max);
  ASSERT_TRUE(Tap(BuyButton(4)));
  EXPECT_EQ(upgrade(4).CurrentLevel, 3);
  EXPECT_EQ(PurchaseSounds(), 3);
  // Taking the prices off one by one may leave a rounding remainder, hence the tolerance.
  EXPECT_NEAR(gm().TotalCoins, 0, 1e-6);
}

TEST_F(UpgradesTest, MaxModeInTheSimplifiedVersionShowsAPlusOnePerLevel) {
  StartPlaying(true);
  SetCoins(PriceOfNext(0, 3));
  OpenPanel();
  ASSERT_TRUE(Tap(Window()->Find("MaxButton")));
  ASSERT_TRUE(Tap(BuyButton(0)));
  EXPECT_EQ(upgrade(0).CurrentLevel, 3);
  int plusOnes = 0;
  engine::GameObject* parent = row(0).plusOneParent.get();
  // Counted by name, so other children of the parent do not disturb the sum.
  for (int i = 0; i < parent->childCount(); ++i) plusOnes += parent->GetChild(i)->name().starts_with("PlusOne") ? 1 : 0;
  EXPECT_EQ(plusOnes, 3);
  EXPECT_EQ(PurchaseSounds(), 3);
}

// Held at 40 frames a second: nothing for the first 0.5 s, then a level every fourth frame, and one
// more when the finger lifts, wherever it lifts.
TEST_F(UpgradesTest, HoldingTheButtonRepeatsAndTheReleaseOffTheButtonCounts) {
  StartPlaying();
  // With a multiplier of 1 the price stays at the base, so a hundred base prices pay for a hundred
  // levels and money cannot end the hold early.
  upgrade(2).PriceMultiplier = 1;
  SetCoins(upgrade(2).BasePrice * 100);
  OpenPanel();
  const engine::Vec2 at = engine::CenterOf(BuyButton(2));
  events().PointerDown(3, at);
  // 20 frames at 40 a second are exactly the 0.5 s of the hold time.
  Frames(20);
  EXPECT_EQ(upgrade(2).CurrentLevel, 0) << "nothing before the hold time";
  Frames(2);
  // Read after the hold time has passed, so it does not matter whether the first repeat has
  // already come; only the growth over the next second is compared, 40 frames / 4 = 10 levels.
  const int start = upgrade(2).CurrentLevel;
  Frames(40);
  EXPECT_EQ(upgrade(2).CurrentLevel - start, 10) << "one every 0.1 s";
  const int held = upgrade(2).CurrentLevel;
  events().PointerMove(3, {at.x - 300, at.y + 300});
  events().PointerUp(3, {at.x - 300, at.y + 300});
  Frames(2);
  EXPECT_EQ(upgrade(2).CurrentLevel, held + 1);
  // 10 frames are 0.25 s, time enough for two more repeats if the hold were still running.
  Frames(10);
  EXPECT_EQ(upgrade(2).CurrentLevel, held + 1) << "the hold has ended";
}

TEST_F(UpgradesTest, AShortTapBuysOnceOnRelease) {
  StartPlaying();
  SetCoins(1e9);
  OpenPanel();
  const engine::Vec2 at = engine::CenterOf(BuyButton(3));
  events().PointerDown(3, at);
  // 19 frames are 0.475 s, just short of the hold time, so the one level comes from the release
  // and not from a repeat.
  Frames(19);
  EXPECT_EQ(upgrade(3).CurrentLevel, 0);
  events().PointerUp(3, at);
  Frames(1);
  EXPECT_EQ(upgrade(3).CurrentLevel, 1);
}

TEST_F(UpgradesTest, TheSuperUpgradeGrantsWhatIsLeftBelowTheLastLevelAndFiveLevels) {
  StartPlaying();
  SuperUpgrade& super = *SuperUpgrade::Instance();
  // A chance of 100 takes the luck out of the offer.
  super.Chance = 100;
  upgrade(1).MaxLevel = 12;
  upgrade(1).PriceMultiplier = 1;
  // Enough for the five purchases at a constant price, the fifth of which brings the offer.
  SetCoins(upgrade(1).BasePrice * 5);
  OpenPanel();
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(Tap(BuyButton(1)));
  EXPECT_FALSE(Shown(row(1).videoButton)) << "offered at the fifth purchase";
  ASSERT_TRUE(Tap(BuyButton(1)));
  ASSERT_TRUE(Shown(row(1).videoButton));
  EXPECT_EQ(row(1).superUpgradePowerText->text, "+10");
  // Read after the five purchases, so that the difference is what the video alone gives.
  const int levelBefore = levels().currentLevel;
  ASSERT_TRUE(Tap(row(1).videoButton.get()));
  WatchVideo();
  // The row offers +10, but MaxLevel 12 makes 11 the last level, and from level 5 only 6 are left.
  // The reward text shows the 6 granted, not the 10 offered.
  EXPECT_EQ(upgrade(1).CurrentLevel, 11) << "5 + 6 = the last level, never past it";
  EXPECT_EQ(super.rewardText->text, "+6");
  EXPECT_EQ(levels().currentLevel, levelBefore + 5);
  EXPECT_FALSE(Shown(row(1).videoButton));
  ASSERT_TRUE(Tap(super.reward->Find("Window/GetButton")));
  EXPECT_FALSE(Shown(super.reward));
}

TEST_F(UpgradesTest, TheSuperUpgradeAtTheLastLevelGrantsNothing) {
  StartPlaying();
  upgrade(1).MaxLevel = 12;
  upgrade(1).CurrentLevel = 11;
  EXPECT_EQ(SuperUpgrade::Instance()->LevelsFor(row(1)), 0);
  // Applying a grant of zero has to leave the level where it is.
  row(1).ApplySuperUpgrade(SuperUpgrade::Instance()->LevelsFor(row(1)));
  EXPECT_EQ(upgrade(1).CurrentLevel, 11);
}

// The rules that read the upgrades.
TEST_F(UpgradesTest, TheDropIntervalFollowsFasterBoxesAndTheTicket) {
  store.SetInt("UpgradeFasterBoxesLevel", 9);
  StartPlaying();
  // Level 9 takes ten steps of 0.1 s off 8 s: 8 - 1.0 = 7.0.
  EXPECT_FLOAT_EQ(Clicker::Instance()->destinationSeconds, 7.0f);
  upgrade(0).ResetUpgrade();
  // The timer is given the level after the reset; level 0 still takes one step, hence 7.9 and not
  // 8.
  Clicker::Instance()->DecreaseTimer(UpgradesManager::LevelAt(0));
  EXPECT_FLOAT_EQ(Clicker::Instance()->destinationSeconds, 7.9f);
  Clicker::Instance()->OnFasterWeaponDropTicketActivate();
  // The ticket halves the interval: 7.9 / 2 = 3.95.
  EXPECT_FLOAT_EQ(Clicker::Instance()->destinationSeconds, 3.95f);
}

// One chance rule with its result. A roll from 0 to 99 wins when it is not above the threshold, so
// a threshold of 5 wins six times in a hundred. The name becomes part of the test's name, so it
// has to be unique and made of letters and digits.
struct ThresholdCase {
  const char* name;
  float base, step;
  int level;
  float threshold;
  int winsIn100;
};
// Found by the test library through the type's namespace; a failure then prints the name instead
// of raw bytes.
void PrintTo(const ThresholdCase& c, std::ostream* os) { *os << c.name; }

class ChanceThresholdTest : public ::testing::TestWithParam<ThresholdCase> {};

TEST_P(ChanceThresholdTest, AddsTheStepOncePerLevelInSinglePrecision) {
  const ThresholdCase& c = GetParam();
  // Compared exactly, because a tiny difference next to a whole number decides a roll.
  EXPECT_EQ(Upgrades::ChanceThreshold(c.base, c.step, c.level), c.threshold);
  int wins = 0;
  for (int r = 0; r < 100; ++r) wins += static_cast<float>(r) <= c.threshold ? 1 : 0;
  EXPECT_EQ(wins, c.winsIn100);
}

INSTANTIATE_TEST_SUITE_P(Rolls, ChanceThresholdTest,
                         ::testing::Values(ThresholdCase{"DoubledBoxesLevel0", 5, 0.5f, 0, 5, 6},
                                           ThresholdCase{"DoubledBoxesLevel10", 5, 0.5f, 10, 10, 11},
                                           ThresholdCase{"MergeXCoinsLevel0", 0, 0.1f, 0, 0, 1},
                                           ThresholdCase{"MergeXCoinsLevel10", 0, 0.1f, 10, 1.0000001f, 2},
                                           ThresholdCase{"MergeXCoinsLevel30", 0, 0.1f, 30, 2.9999993f, 3},
                                           ThresholdCase{"DropXCoinsLevel0", 5, 2, 0, 5, 6},
                                           ThresholdCase{"ExtraTierLevel3", 5, 1, 3, 8, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpgradesTest, DoubledAndExtraTierRollsAddWeaponsAndTiersToCrates) {
  store.SetInt("UpgradeDoubledBoxesLevel", 90);
  store.SetInt("UpgradeExtraTierBoxLevel", 45);
  StartPlaying();
  // The limits go up first, so that the levels set next lie inside them.
  upgrade(3).MaxLevel = upgrade(4).MaxLevel = 1000;
  upgrade(3).CurrentLevel = 200;  // threshold 105: every roll wins
  // 5 + 1 * 100 = 105 here too, so the extra-tier roll cannot fail.
  upgrade(4).CurrentLevel = 100;
  CratesManager::Instance()->SpawnCrate(3, true);
  Seconds(1);
  EXPECT_EQ(CratesOnBoard(), 2) << "a second crate";
  std::vector<Crate*> crates = scene().FindObjectsOfType<Crate>();
  // Stops the test here if the board has no crate, before the first one is used.
  ASSERT_FALSE(crates.empty());
  crates[0]->OnClick_Unbox();
  Seconds(1);
  int highest = 0;
  // The highest tier is taken over the whole board: the crate was asked for at tier 3, and two won
  // rolls make it 5.
  for (Minion* m : Weapons()) highest = std::max(highest, m->Index);
  EXPECT_EQ(highest, 5) << "two extra-tier rolls: the crate's and the spawn's";
}

TEST_F(UpgradesTest, BetterBoxesRaisesTheBoardAndTheDrops) {
  // Tiers 0 and 2 in cells 0 and 1. Three levels bring both to tier 3, so the level is a floor for
  // the board and not an addition, which would have made the second weapon 5.
  StoreBoard({{0, 0}, {2, 1}}, 2);
  StartPlaying();
  Seconds(2);
  // The three prices are summed beforehand, so max mode stops at level 3.
  SetCoins(upgrade(1).PriceAtLevel(0) + upgrade(1).PriceAtLevel(1) + upgrade(1).PriceAtLevel(2));
  OpenPanel();
  ASSERT_TRUE(Tap(Window()->Find("MaxButton")));
  ASSERT_TRUE(Tap(BuyButton(1)));
  ASSERT_EQ(upgrade(1).CurrentLevel, 3);
  EXPECT_EQ(WeaponIn(0)->Index, 3);
  EXPECT_EQ(WeaponIn(1)->Index, 3);
  EXPECT_EQ(minions().LastUnlockedMinion, 3);
}

TEST_F(UpgradesTest, StormsOfflineAndGunPartsQueriesFollowTheirLevels) {
  store.SetInt("UpgradeMoreStormsLevel", 5);
  store.SetInt("GemsOnlineProduction", 4);
  store.SetInt("MoreGold", 10);
  StartPlaying();
  auto& storms = *UpgradesManager::At<Upgrades::For_Gems::MoreStorms>(10);
  // 180 s less 6 s for each of the five levels.
  EXPECT_FLOAT_EQ(storms.GetTimeBetweenStorms(), 150);
  storms.OnStormEnded();
  EXPECT_FLOAT_EQ(storms.GetTimeBetweenStorms(), 210);
  storms.OnStormEnded();
  EXPECT_FLOAT_EQ(storms.GetTimeBetweenStorms(), 270);
  // The first two storms add 60 s each, 150 to 210 to 270; the third adds nothing more but is
  // still counted in the store.
  storms.OnStormEnded();
  EXPECT_FLOAT_EQ(storms.GetTimeBetweenStorms(), 270);
  EXPECT_EQ(store.GetInt("PassedStormsCount", -1), 3);
  // Level 4 gives 14400 s, which are four hours.
  EXPECT_EQ(UpgradesManager::At<Upgrades::For_Gems::OfflineProduction>(9)->GetCurrentOfflinePeriod(), 14400.f);
  // Just under 1.5 from single-precision rounding; the exact comparison pins that value.
  EXPECT_EQ(UpgradesManager::At<Upgrades::For_Gems::MoreGold>(8)->GetGoldPrestigeMultiplier(), 1.4999995f);
  auto& offline = *UpgradesManager::At<Upgrades::For_Coins::OfflineProduction>(5);
  // The coin upgrade starts at 10 percent on level 0 and gains one percent with the level bought
  // below.
  EXPECT_EQ(offline.GetCurrentOfflineProductionMultiplier(), 10);
  OpenPanel();
  EXPECT_EQ(row(5).gameObject()->Find("PercentsText")->GetComponent<engine::Text>()->text, "Currently 10%");
  SetCoins(1e12);
  ASSERT_TRUE(Tap(BuyButton(5)));
  EXPECT_EQ(offline.GetCurrentOfflineProductionMultiplier(), 11);
  EXPECT_EQ(row(5).gameObject()->Find("PercentsText")->GetComponent<engine::Text>()->text, "Currently 11%");
}

TEST_F(UpgradesTest, ProfitRaisesEveryWeaponsProductionByAFifthPerLevelInTheSimplifiedVersion) {
  store.SetInt("UpgradeProfitLevel", 3);
  StoreBoard({{4, 0}}, 4);
  StartPlaying(true);
  ASSERT_EQ(upgrades().Upgrades.size(), 12u);
  // Level 3 counts as 3 * 20 = 60 gold, and each gold adds one percent to production: hence base /
  // 100 * 60 below, and 80 gold after the next level.
  EXPECT_EQ(gm().TotalGold, 60);
  Seconds(2.1);
  const double base = GameMath::GetCoinsAmountMinionProduce(4);
  EXPECT_DOUBLE_EQ(WeaponIn(0)->produceCoins, base + base / 100 * 60);
  SetCoins(row(11).GetCurrentUpgradeCost());
  OpenPanel();
  ASSERT_TRUE(Tap(BuyButton(11)));
  EXPECT_EQ(store.GetInt("UpgradeProfitLevel", -1), 4);
  EXPECT_EQ(gm().TotalGold, 80);
}

TEST_F(UpgradesTest, TheRegularVersionHasNoProfitUpgrade) {
  StartPlaying();
  EXPECT_EQ(upgrades().Upgrades.size(), 11u);
  // Position 11 is past the end in this version and gives null, so a caller has to check before
  // using it.
  EXPECT_EQ(UpgradesManager::At(11), nullptr);
}

TEST_F(UpgradesTest, ThePrestigeResetZeroesOnlyTheCoinUpgrades) {
  const char* gemKeys[] = {"GemUpgradeMoreVCoinsLevel", "BetterBoost", "MoreGold", "GemsOnlineProduction",
                           "UpgradeMoreStormsLevel"};
  const char* coinKeys[] = {"UpgradeFasterBoxesLevel",  "UpgradeBetterBoxesLevel",  "UpgradeMoveVCoinsLevel",
                            "UpgradeDoubledBoxesLevel", "UpgradeExtraTierBoxLevel", "UpgradeOfflineProductionLevel"};
  // Gem and coin levels get different values, so a value kept or zeroed in the wrong group shows.
  for (const char* key : gemKeys) store.SetInt(key, 3);
  for (const char* key : coinKeys) store.SetInt(key, 4);
  store.SetInt("PassedStormsCount", 2);
  StartPlaying();
  upgrades().ResetAllCoinsUpgrades();
  Frames(1);
  for (const char* key : gemKeys) EXPECT_EQ(store.GetInt(key, -1), 3) << key;
  for (const char* key : coinKeys) EXPECT_EQ(store.GetInt(key, -1), 0) << key;
  // The count of passed storms belongs to a gem upgrade and outlives the reset like its level.
  EXPECT_EQ(store.GetInt("PassedStormsCount", -1), 2);
  OpenPanel();
  EXPECT_NE(row(1).priceText->text, "MAX");
}

TEST_F(UpgradesTest, AStoredLevelOutsideItsRangeIsLoggedAndClamped) {
  store.SetInt("UpgradeBetterBoxesLevel", 100000);
  store.SetInt("UpgradeFasterBoxesLevel", -5);
  StartPlaying();
  // Too high a value is read as the last level, a negative one as 0.
  EXPECT_EQ(upgrade(1).CurrentLevel, upgrade(1).LastLevel());
  EXPECT_LE(upgrade(1).CurrentLevel, 504) << "never a tier past the last";
  EXPECT_EQ(upgrade(0).CurrentLevel, 0);
  EXPECT_TRUE(log.Contains("Stored value \"UpgradeFasterBoxesLevel\" = \"-5\" is outside 0 to " +
                           std::to_string(upgrade(0).LastLevel()) + "; read as 0"));
  // The clamped level also replaces the stored one, so the next start reads a value inside the
  // range.
  EXPECT_EQ(store.GetInt("UpgradeBetterBoxesLevel", -1), upgrade(1).LastLevel());
}

TEST_F(UpgradesTest, OutOfMoneyOffersTheWeaponUpgradesPriceOncePerMinute) {
  StartPlaying();
  store.SetInt("UpgradeDoubledBoxesLevel", 0);
  upgrade(3).CurrentLevel = 1;
  SetCoins(0);
  OpenPanel();
  UpgradeForVideoIfNotEnoughCoins& offer = *upgrades().UpgradeForVideoIfNotEnoughCoins;
  // The tap is on row 3, which cannot be paid from a balance of 0, yet the sum offered is the next
  // price of the weapon upgrade in row 1.
  ASSERT_TRUE(Tap(BuyButton(3)));
  ASSERT_TRUE(offer.IsPanelActive());
  const double reward = row(1).GetNextUpgradeCost();
  EXPECT_EQ(offer.description->text, "<color=#FFCE44>OUT OF MONEY?</color> GET INSTANT <color=#FFCE44>" +
                                         Utilities::NiceCurrencyFormat(reward, 2) + "</color> FOR A VIDEO");
  ASSERT_TRUE(Tap(offer.panel->Find("CloseButton")));
  ASSERT_TRUE(Tap(BuyButton(3)));
  EXPECT_FALSE(offer.IsPanelActive()) << "not again within a minute";
  // One second past the minute, after which the same tap brings the offer again.
  Seconds(61);
  ASSERT_TRUE(Tap(BuyButton(3)));
  ASSERT_TRUE(offer.IsPanelActive());
  ASSERT_TRUE(Tap(offer.panel->Find("WatchButton")));
  WatchVideo();
  EXPECT_FALSE(offer.IsPanelActive());
  // The reward reaches the balance only after the coin's flight, so the check has to wait for it.
  Seconds(4);
  EXPECT_DOUBLE_EQ(gm().TotalCoins, reward) << "paid when the coin has flown";
}

TEST_F(UpgradesTest, CoinsToNextUpgradeOnAnXCoinRowLogsAndGivesNothing) {
  StartPlaying();
  // A gem price cannot be given as coins, so the result is empty and the caller has to test for
  // it.
  EXPECT_FALSE(row(6).CoinsToNextUpgrade().has_value());
  EXPECT_TRUE(log.Contains("coins to make upgrade: wrong format"));
}

TEST_F(UpgradesTest, XCoinUpgradesAreBoughtWithXCoinsOnTheirTab) {
  StartPlaying();
  SetGems(upgrade(7).PriceAtLevel(0));
  OpenPanel();
  // The panel opens on the coin tab; the same button takes the tap once the gem tab is shown.
  EXPECT_FALSE(Tap(BuyButton(7))) << "on the other tab";
  ShowGemsTab();
  ASSERT_TRUE(Tap(BuyButton(7)));
  EXPECT_EQ(store.GetInt("BetterBoost", -1), 1);
  EXPECT_DOUBLE_EQ(gm().TotalGems, 0);
}

TEST_F(UpgradesTest, TheMarksShowWhenTheWeaponUpgradeIsAffordable) {
  StartPlaying();
  engine::GameObject* mark = upgrades().exclamationInScene.get();
  EXPECT_FALSE(mark->activeSelf());
  // Exactly the price is enough: affordable includes a balance equal to it.
  SetCoins(upgrade(1).PriceAtLevel(0));
  EXPECT_TRUE(mark->activeSelf());
  EXPECT_TRUE(upgrades().exclamationInPanel->activeSelf());
}

TEST_F(UpgradesTest, FreeLevelsForAVideoQualifyOnTheRowsStateNeverPastTheLastLevel) {
  store.SetInt("StartedBefore", 1);
  StartPlaying(true);
  Frames(2);
  engine::GameObject* speedVideo = scene().FindDeep("SimpleLevelButtons")->Find("Speed/FreeLevelButton");
  ASSERT_NE(speedVideo, nullptr);
  EXPECT_TRUE(speedVideo->activeSelf()) << "not affordable, below the last level";
  // A row at its last level also has a grey button, so the offer has to ask for the level and not
  // for the button's look.
  upgrade(0).CurrentLevel = upgrade(0).LastLevel();
  Frames(1);
  EXPECT_FALSE(speedVideo->activeSelf()) << "grey at MAX is no reason for a video";
  // One level is left, so the video can raise the upgrade by one at most.
  upgrade(0).CurrentLevel = upgrade(0).LastLevel() - 1;
  Frames(1);
  ASSERT_TRUE(Tap(speedVideo));
  WatchVideo();
  EXPECT_EQ(upgrade(0).CurrentLevel, upgrade(0).LastLevel());
  // A direct call at the last level has to change nothing as well.
  row(0).Upgrade();
  EXPECT_EQ(upgrade(0).CurrentLevel, upgrade(0).LastLevel()) << "a free level never passes the last";
}

TEST_F(UpgradesTest, TheEconomyTableKeepsEveryLevelInsideWhatTheRulesCanRead) {
  const auto& rows = UpgradeEconomy();
  EXPECT_STREQ(rows[1].Name, "BETTER WEAPON DROP");
  // MaxLevel - 1 is the last level, and the golden box goes three tiers above it; the sum has to
  // stay within 504.
  EXPECT_LE(rows[1].MaxLevel - 1 + 3, 504) << "the golden box's tier";
  float drop = 8;
  // MaxLevel steps, not one fewer, because level 0 already shortens the interval by 0.1 s.
  for (int i = 0; i < rows[0].MaxLevel; ++i) drop -= 0.1f;
  EXPECT_GT(drop, 2) << "the fastest drop interval";
  float storms = 180;
  // One step fewer than in the loop above, because level 0 leaves the 180 s whole.
  for (int i = 0; i < rows[10].MaxLevel - 1; ++i) storms -= 6;
  EXPECT_GT(storms, 0);
  for (const UpgradeEconomyRow& row : rows) {
    EXPECT_GT(row.BasePrice, 0) << row.Name;
    EXPECT_GE(row.PriceMultiplier, 1) << row.Name;
    // The power is one step beyond the last level's price, so if this is finite, the prices before
    // it are too; an infinite price could never be paid.
    EXPECT_TRUE(std::isfinite(row.BasePrice * std::pow(row.PriceMultiplier, row.MaxLevel))) << row.Name;
  }
}

}  // namespace
