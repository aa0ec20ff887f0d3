/*
 * Checks the new start offered in the simplified version. Once the speed, weapon and profit
 * upgrades have each reached a threshold, a purchase shows a button for a limited time; its panel
 * offers a video, and watching it resets the run and raises the income factor for good. Upgrade
 * levels come from the store, so they are written before the start, and one purchase then triggers
 * the check. The last test covers the cleanup of running boosters and boxes.
 */
#include "game/progression/prestige/upgrade_prestige.h"

#include <gtest/gtest.h>

#include "engine/time.h"
#include "game/board/state/game_math.h"
#include "game/boosters/event_boxes/event_type.h"
#include "game/boosters/event_boxes/game_event_object.h"
#include "game/boosters/event_boxes/round_booster_handler.h"
#include "game/boosters/weapon_boxes/weapons_box_spawner.h"
#include "support/progression_fixture.h"

namespace {

using Upgrades::UpgradePrestige;

class UpgradePrestigeTest : public ProgressionFixture {
 protected:
  // The simplified version with the three upgrades at these levels and one purchase of speed to go.
  void StartWithLevels(int speed, int weapons, int profit, int prestiges = 0, bool enabled = true) {
    store.SetInt("UpgradeFasterBoxesLevel", speed);
    store.SetInt("UpgradeBetterBoxesLevel", weapons);
    store.SetInt("UpgradeProfitLevel", profit);
    store.SetInt(UpgradePrestige::kCounterKey, prestiges);
    StoreBoard({{4, 0}, {4, 1}}, 4);
    StartPlaying(true);
    // The flag can be set only once the game runs; one frame then passes before a test acts on it.
    prestige().Enabled = enabled;
    Frames(1);
  }
  UpgradePrestige& prestige() { return *UpgradePrestige::Instance(); }
  // Raises speed by one level, which is why the tests store it one below the level they want. The
  // large balance covers the price at the levels used.
  void BuySpeed() {
    SetCoins(1e12);
    OpenPanel();
    ASSERT_TRUE(Tap(BuyButton(0)));
    ASSERT_TRUE(Tap(Window()->Find("BackButton")));
  }
};

TEST_F(UpgradePrestigeTest, TheButtonAppearsWhenAllThreeReachTheThreshold) {
  struct Case {
    int prestiges;
    int levels;
    bool enabled;
    bool shown;
  };
  // With no prestige done the threshold is 4, after one it is 14, and a level below either is not
  // enough. After four prestiges even level 40 shows no button.
  for (const Case c : {Case{0, 4, true, true}, Case{0, 3, true, false}, Case{1, 14, true, true},
                       Case{1, 13, true, false}, Case{0, 4, false, false}, Case{4, 40, true, false}}) {
    StartWithLevels(c.levels - 1, c.levels, c.levels, c.prestiges, c.enabled);
    BuySpeed();
    EXPECT_EQ(prestige().ButtonShown(), c.shown)
        << c.prestiges << " prestiges, levels " << c.levels << (c.enabled ? "" : ", not enabled");
    session->Close();
    session.reset();
    store.DeleteAll();
  }
}

TEST_F(UpgradePrestigeTest, TheButtonHidesForTheRunAfterTenMinutes) {
  StartWithLevels(3, 4, 4);
  BuySpeed();
  ASSERT_TRUE(prestige().ButtonShown());
  Seconds(UpgradePrestige::kButtonSeconds + 1);
  EXPECT_FALSE(prestige().ButtonShown());
  // Repeats the check a purchase makes, with the levels still high enough, so only the expired
  // time keeps the button hidden.
  prestige().OnUpgrade(&upgrade(0));
  EXPECT_FALSE(prestige().ButtonShown()) << "not again in this run";
}

TEST_F(UpgradePrestigeTest, TheVideoStartsAgainWithTheIncomeFactorRaised) {
  StartWithLevels(3, 4, 4);
  BuySpeed();
  ASSERT_TRUE(Tap(prestige().sceneButton.get()));
  // The panel names the factor after the next start: X2 with none done, X3 after the first, while
  // GetIncomeFactor returns the current one.
  EXPECT_EQ(prestige().description->text,
            "RESET YOUR WEAPONS AND START FROM SCRATCH WITH <color=#FCC62E>X2 INCOME!</color>");
  ASSERT_TRUE(Tap(prestige().panel->Find("Window/WatchButton")));
  WatchVideo();
  EXPECT_EQ(prestige().prestigesCounter, 1);
  EXPECT_EQ(store.GetInt(UpgradePrestige::kCounterKey, 0), 1);
  EXPECT_EQ(prestige().GetIncomeFactor(), 2);
  EXPECT_EQ(gm().TotalCoins, 0);
  EXPECT_EQ(upgrade(0).CurrentLevel, 0);
  EXPECT_EQ(minions().LastUnlockedMinion, 0);
  // The tier is back at 0, but the best one reached, 4, stays in the store.
  EXPECT_EQ(store.GetInt(MinionsManager::kHighestReachedKey, -1), 4);
  EXPECT_FALSE(prestige().ButtonShown());
  Seconds(1.1);
  EXPECT_TRUE(scene().FindObjectsOfType<Minion>().empty());
  prestige().OpenPanel();
  EXPECT_EQ(prestige().description->text,
            "RESET YOUR WEAPONS AND START FROM SCRATCH WITH <color=#FCC62E>X3 INCOME!</color>");
  Seconds(Clicker::kInterval + 2.5);
  ASSERT_FALSE(Weapons().empty());
  // The factor 2 multiplies the usual production. Gun parts are kept by this reset, so their bonus
  // is part of the product.
  EXPECT_DOUBLE_EQ(Weapons()[0]->produceCoins,
                   2 * GameMath::GetCoinsAmountMinionProduce(Weapons()[0]->Index) * (1 + gm().TotalGold / 100.0));
}

TEST_F(UpgradePrestigeTest, TheNewStartStopsTheRoundBoostersAndClearsAndRestartsTheBoxes) {
  StartWithLevels(3, 4, 4);
  BuySpeed();
  auto& round = *RoundBooster::RoundBoosterHandler::Instance();
  round.StartSpeedUp();
  round.StartCoins();
  auto& weaponBoxes = *GameEvents::WeaponBox::WeaponsBoxSpawner::Instance();
  ASSERT_TRUE(weaponBoxes.Drop(*weaponBoxes.videoWeaponsBoxPrefab));
  auto* box = scene().FindObjectOfType<GameEvents::GameEventObject>();
  ASSERT_NE(box, nullptr);
  // The cell is remembered now, because the box is gone when the test checks that its place is
  // free.
  Cell* home = box->ParentCell();
  // Cleared by hand, so finding it set later proves that the new start restarted the timer.
  weaponBoxes.timerStarted = false;

  ASSERT_TRUE(Tap(prestige().sceneButton.get()));
  ASSERT_TRUE(Tap(prestige().panel->Find("Window/WatchButton")));
  WatchVideo();
  // The speed booster works on the global time scale, which must be back at 1 or the new run would
  // go on too fast.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(round.speedUpActivated);
  EXPECT_FALSE(round.CoinsBoosterActivated);
  EXPECT_TRUE(weaponBoxes.timerStarted) << "the weapon boxes wait afresh";
  Seconds(1.1);
  EXPECT_TRUE(scene().FindObjectsOfType<GameEvents::GameEventObject>().empty());
  EXPECT_TRUE(home->IsEmpty) << "the box's cell is free again";
  // The text shows the level plus one, so a reset upgrade reads LVL1.
  EXPECT_EQ(prestige().fasterBoxesText->text, "LVL1");
}

}  // namespace
