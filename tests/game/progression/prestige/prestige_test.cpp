/*
 * Checks the two ways of starting over for a permanent gain: destroying the weapons for gun parts,
 * and spending gun parts on a tank that multiplies production. It also covers the ticket payment
 * that gives the parts without a reset. The tests start a stored board, open the prestige panel
 * and tap through its views, then follow the result in the totals, the store, the reported events
 * and the result panel. Much of the behaviour is timed from the destroy: weapons leave, coins are
 * held at zero, and further destroys are ignored for a while.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/state/game_math.h"
#include "game/board/state/utilities.h"
#include "game/boosters/ticket_boosters/magnet_merge.h"
#include "game/boosters/tickets/tickets.h"
#include "game/boosters/weapon_boxes/weapon_box_manager.h"
#include "game/progression/prestige/gold_prestige.h"
#include "game/progression/prestige/gun_parts.h"
#include "game/progression/prestige/prestige_effect.h"
#include "game/progression/prestige/stars_prestige.h"
#include "support/progression_fixture.h"

namespace {

using Prestige::GoldPrestige;
using Prestige::StarsPrestige;

// The gun-parts upgrade's factor at a level, as it adds its steps.
float MoreGoldFactor(int level) {
  float m = 1;
  // Repeated float additions need not give exactly 1 + 0.05 * level, and a tiny difference can
  // change a count that is cut to a whole number.
  for (int i = 0; i < level; ++i) m += 0.05f;
  return m;
}

// Tier 7 is the first to give a part. The factor does not multiply the finished count: at tier 20
// ten levels give 172 and not 120 * 1.5 = 180. The last argument is a percentage on top, so 120
// with 5 gives 126.
TEST(GunPartsTest, TheTableOfTheHighestTier) {
  struct Case {
    int tier, parts, withMoreGold10;
  };
  const Case cases[] = {{6, 0, 0},      {7, 1, 1},      {8, 3, 4},       {9, 6, 9},
                        {10, 10, 15},   {12, 22, 32},   {15, 49, 71},    {20, 120, 172},
                        {25, 227, 322}, {30, 373, 523}, {40, 800, 1097}, {50, 1430, 1925}};
  for (const Case& c : cases) {
    EXPECT_EQ(Prestige::GunPartsFor(c.tier, MoreGoldFactor(0), 0), c.parts) << "tier " << c.tier;
    EXPECT_EQ(Prestige::GunPartsFor(c.tier, MoreGoldFactor(10), 0), c.withMoreGold10) << "tier " << c.tier;
  }
  EXPECT_EQ(Prestige::GunPartsFor(20, 1, 5), 126) << "five levels of the boost upgrade";
}

class PrestigeTest : public ProgressionFixture {
 protected:
  // A player at `tier` with weapons of it in cells 0 and 1.
  void StartAt(int tier, bool buttonShown = true) {
    // Each entry is a tier and a cell; the last argument is the player's highest tier, which
    // decides the gun parts.
    StoreBoard({{tier, 0}, {tier, 1}}, tier);
    // With this flag the prestige button shows at low tiers too, so a test can open the panel at
    // tier 6.
    if (buttonShown) store.SetInt(GoldPrestige::kWasActivatedKey, 1);
    StartPlaying();
    // The prestige button cannot be tapped before the top of the interface is activated.
    Seconds(TutorialManager::kActivateTopDelay + 0.1);
  }
  GoldPrestige& gold() { return *scene().FindObjectOfType<GoldPrestige>(); }
  StarsPrestige& stars() { return *StarsPrestige::Instance(); }
  Prestige::PrestigeEffect& effect() { return *gold().prestigeEffect; }
  engine::GameObject* Panel() { return gold().prestigePanel->Find("Window"); }
  void OpenPanel() {
    ASSERT_TRUE(Tap(gold().prestigeButton.get()));
    ASSERT_TRUE(gold().PanelShown());
  }
  // Goes through the panel and its confirmation. The argument names the button on the confirmation
  // window, so the same path serves the plain destroy and the one with a video.
  void Destroy(const char* button = "DestroyButton") {
    OpenPanel();
    ASSERT_TRUE(Tap(Panel()->Find("GunsView/DestroyButton")));
    ASSERT_TRUE(Tap(gold().areYouSurePanel->Find(std::string("Window/") + button)));
  }
  std::string PanelValue(const char* line) {
    return Panel()->Find(std::string("GunsView/") + line + "/Value")->GetComponent<engine::Text>()->text;
  }
  int WeaponsOnBoard() { return static_cast<int>(scene().FindObjectsOfType<Minion>().size()); }
};

// Tier 8 hides the button, 9 shows it, and a past prestige shows it even at tier 2. Each turn ends
// its session and starts from an empty store, so the flag cannot carry over.
TEST_F(PrestigeTest, TheButtonShowsAboveTierIndexEightOrAfterTheFirstPrestige) {
  for (const auto& [tier, activated, shown] : {std::tuple{8, false, false}, {9, false, true}, {2, true, true}}) {
    store.DeleteAll();
    StoreBoard({{tier, 0}}, tier);
    if (activated) store.SetInt(GoldPrestige::kWasActivatedKey, 1);
    StartPlaying();
    Seconds(1.1);
    EXPECT_EQ(Shown(gold().prestigeButton), shown) << "tier " << tier << (activated ? " after a prestige" : "");
    session->Close();
    session.reset();
  }
}

TEST_F(PrestigeTest, TierSixLeavesTheButtonsDisabledShowingZeroAndSevenPaysOne) {
  StartAt(6);
  OpenPanel();
  EXPECT_EQ(PanelValue("GoldAfterPrestige"), "0");
  EXPECT_EQ(gold().restartBtnImage->sprite, gold().restarBtnUnactiveSpr);
  // The tap may or may not count as landing on a disabled button; what matters is that the
  // confirmation does not open.
  EXPECT_FALSE(Tap(Panel()->Find("GunsView/DestroyButton")) && gold().areYouSurePanel->activeSelf());
  minions().LastUnlockedMinion = 7;
  // Setting the tier directly does not refresh the panel, so the test asks for it.
  gold().UpdateUI();
  EXPECT_EQ(PanelValue("GoldAfterPrestige"), Utilities::NiceCurrencyFormat(1, 2));
  EXPECT_EQ(gold().restartBtnImage->sprite, gold().restartBtnActiveSpr);
}

TEST_F(PrestigeTest, TheUpgradesRaiseThePartsShownOnThePanel) {
  store.SetInt("MoreGold", 10);
  store.SetInt("BetterBoost", 5);
  StartAt(20);
  OpenPanel();
  // Whole-number division gives 172 * 5 / 100 = 8, so the panel shows 180 parts.
  EXPECT_EQ(gold().goldAfterPrestige, 172 + 172 * 5 / 100);
  EXPECT_EQ(gold().boostPerPrestigeText->text, "BOOST PER PRESTIGE: 6%");
}

TEST_F(PrestigeTest, DestroyingPaysGunPartsClearsTheBoardAndKeepsCoinsAtZeroForThreeSeconds) {
  StartAt(20);
  SetCoins(5000);
  Destroy();
  EXPECT_EQ(gm().TotalGold, 120);
  EXPECT_EQ(gm().TotalCoins, 0);
  EXPECT_EQ(minions().LastUnlockedMinion, 0);
  // The current best falls to 0, while the highest tier ever reached is kept under its own key.
  EXPECT_EQ(store.GetInt(MinionsManager::kHighestReachedKey, -1), 20);
  EXPECT_EQ(store.GetInt(GoldPrestige::kWasActivatedKey, -1), 1);
  EXPECT_EQ(Reported("ApplyPrestige"), 1);
  EXPECT_FALSE(gold().PanelShown());
  ASSERT_TRUE(Shown(effect().effectPanel));
  EXPECT_EQ(effect().nameText->text, "WEAPON DESTROYED!!");
  EXPECT_EQ(effect().descriptionText->text, "You got " + Utilities::NiceCurrencyFormat(120, 2) + " Gun Parts!");
  EXPECT_EQ(effect().prestigeTypeImage->sprite, "gunparts");

  Seconds(1.1);
  EXPECT_EQ(WeaponsOnBoard(), 0);
  EXPECT_EQ(map().GetFreeCellsCount(), Map::kCellCount);
  gm().AddCoins(700);  // production arriving while the weapons leave
  Seconds(0.5);
  EXPECT_EQ(gm().TotalCoins, 0);
  EXPECT_EQ(UIManager::Instance()->TotalCoinsText->text, "0");
  // About 3.1 s have passed since the destroy, so the coins added next are kept, unlike those
  // added at 1.1 s.
  Seconds(1.5);
  gm().AddCoins(700);
  EXPECT_EQ(gm().TotalCoins, 700) << "the guard ends after 3 s";
}

// The result cannot be closed at first; about a second later a touch closes it. It borrows the
// panel of the weapon discovery, so the original title has to come back afterwards.
TEST_F(PrestigeTest, TheNextWeaponsProduceWithTheGunPartsAndTheResultClosesOnATouch) {
  StartAt(20);
  Destroy();
  EXPECT_FALSE(effect().canCloseEffect);
  Seconds(1.1);
  events().Tap(engine::CenterOf(effect().effectPanel.get()));
  Seconds(0.6);
  EXPECT_FALSE(Shown(effect().effectPanel));
  EXPECT_EQ(effect().nameText->text, "NEW WEAPON DISCOVERED");
  // Leaves time for the clicker to drop a crate and for a weapon to come out of it.
  Seconds(Clicker::kInterval + 2.5);
  ASSERT_FALSE(Weapons().empty()) << "the drop timer runs again";
  // Each gun part adds one percent, so 120 parts multiply the production of tier 0 by 2.2.
  EXPECT_DOUBLE_EQ(Weapons()[0]->produceCoins, GameMath::GetCoinsAmountMinionProduce(0) * (1 + 120 / 100.0));
}

// When the other flow hides the shared panel, the result has to end as well and give back the
// title. The second prestige shows that a new result can still open.
TEST_F(PrestigeTest, TheResultEndsWhenTheDiscoveryFlowHidesTheirSharedPanel) {
  StartAt(20);
  Destroy();
  Seconds(1.1);
  minions().DeactivateNewMinionPanelWithDelay();
  EXPECT_FALSE(effect().effectShown);
  EXPECT_EQ(effect().nameText->text, "NEW WEAPON DISCOVERED");
  // Waits out the ten seconds in which another destroy is ignored.
  Seconds(10);
  // The destroy set the best tier to 0, so it is raised again and the parts are recalculated
  // before the handler is called directly.
  minions().LastUnlockedMinion = 20;
  gold().CalculateGoldAfterPrestige();
  gold().OnClick_Prestige();
  EXPECT_TRUE(effect().effectShown);
  EXPECT_TRUE(Shown(effect().effectPanel));
}

TEST_F(PrestigeTest, ASecondDestroyWithinTenSecondsIsIgnored) {
  StartAt(20);
  Destroy();
  Seconds(2);
  minions().LastUnlockedMinion = 20;
  gold().OnClick_Prestige();
  EXPECT_EQ(gm().TotalGold, 120);
  EXPECT_EQ(Reported("ApplyPrestige"), 1);
  // Together with the 2 s above this passes the ten-second limit, so the same call now pays
  // another 120.
  Seconds(8.1);
  minions().LastUnlockedMinion = 20;
  gold().CalculateGoldAfterPrestige();
  gold().OnClick_Prestige();
  EXPECT_EQ(gm().TotalGold, 240);
}

TEST_F(PrestigeTest, TheBoostVideoPaysThePrestigesGunPartsOnceMore) {
  StartAt(20);
  Destroy("DestroyWithBoostButton");
  EXPECT_EQ(gm().TotalGold, 120) << "the prestige runs at once";
  WatchVideo();
  EXPECT_EQ(gm().TotalGold, 240);
  EXPECT_EQ(Reported("Video_PrestigeBoost"), 1);
  // Delivers the same reward a second time without a new prestige; nothing is owed any more, so
  // the total stays at 240.
  AdsManager::Instance()->SetVideoType(VideoType::PrestigeBoost);
  AdsManager::Instance()->GiveReward();
  EXPECT_EQ(gm().TotalGold, 240) << "one video pays once";
}

TEST_F(PrestigeTest, WithoutAReadyVideoTheBoostButtonOnlyDestroys) {
  StartAt(20);
  // The video has to be unavailable before the button is tapped, since the tap decides between
  // destroying with and without it.
  ads().ready[MaxManager::Instance()->rewardedAdUnitId] = false;
  ASSERT_FALSE(AdsManager::Instance()->IsVideoAvailable());
  Destroy("DestroyWithBoostButton");
  EXPECT_EQ(gm().TotalGold, 120);
  EXPECT_EQ(WeaponsOnBoard(), 2) << "weapons leave half a second later";
  Seconds(0.6);
  EXPECT_EQ(WeaponsOnBoard(), 0);
}

class PremiumPrestigeTest : public PrestigeTest {
 protected:
  void StartWithTickets(int tickets) {
    // The tickets are stored before the start, so the premium panel opens with the right count and
    // button state.
    store.SetInt(Tickets::Tickets::kCountKey, tickets);
    StartAt(20);
    OpenPanel();
    ASSERT_TRUE(Tap(Panel()->Find("GunsView/PremiumButton")));
    ASSERT_TRUE(gold().PremiumPanelShown());
  }
  Tickets::Tickets& tickets() { return *scene().FindObjectOfType<Tickets::Tickets>(); }
  engine::GameObject* PayButton() { return gold().premiumPrestigePanel->Find("Window/PayTicketsButton"); }
  // Reads the button's state without tapping it, so a test can check the offer and the handler
  // separately.
  bool PayOffered() { return PayButton()->GetComponent<engine::Button>()->interactable; }
};

// The price is 50 tickets, so 120 become 70, and the parts equal those of a destroy at tier 20.
TEST_F(PremiumPrestigeTest, FiftyTicketsPayTheGunPartsOnceAndTheBoardStays) {
  StartWithTickets(120);
  SetCoins(5000);
  EXPECT_EQ(gold().preminumGunsPartsText->text, Utilities::NiceCurrencyFormat(120, 2));
  ASSERT_TRUE(PayOffered());
  EXPECT_EQ(gold().spentTicketsBtnImage->sprite, gold().spentTicketsActiveSpr);
  ASSERT_TRUE(Tap(PayButton()));
  EXPECT_EQ(gm().TotalGold, 120);
  EXPECT_EQ(tickets().GetTicketsCount(), 70);
  ASSERT_TRUE(Shown(gold().successPremiumPrestigePanel));
  EXPECT_EQ(gold().successPremiumPrestigeGunsPartsText->text,
            "YOUR GUNS PARTS: \n " + Utilities::NiceCurrencyFormat(120, 2));
  EXPECT_EQ(store.GetInt(MinionsManager::kHighestReachedKey, -1), 20);
  // Calls the handler directly because the success panel covers the button.
  gold().OnClick_PremiumPrestige();  // a second press behind the success panel
  EXPECT_EQ(gm().TotalGold, 120) << "one panel pays once";
  EXPECT_EQ(tickets().GetTicketsCount(), 70);

  ASSERT_TRUE(Tap(gold().successPremiumPrestigePanel->Find("Window/OkButton")));
  EXPECT_FALSE(Shown(gold().successPremiumPrestigePanel));
  EXPECT_FALSE(gold().PremiumPanelShown());
  EXPECT_FALSE(gold().PanelShown());
  EXPECT_EQ(Reported("Instant50TicketsPrestige"), 1);
  // A destroy would have removed the weapons by now. The coins are compared with at least 5000
  // because the weapons go on producing.
  Seconds(1.5);
  EXPECT_EQ(WeaponsOnBoard(), 2) << "nothing is reset";
  EXPECT_EQ(minions().LastUnlockedMinion, 20);
  EXPECT_GE(gm().TotalCoins, 5000);
  EXPECT_EQ(Reported("ApplyPrestige"), 0);
}

// With 50 tickets the button is offered, but one is spent while the panel is open. The handler
// must count again at the click, where it finds 49 and leaves the tickets alone.
TEST_F(PremiumPrestigeTest, FewerThanFiftyTicketsAtTheClickPayNothing) {
  struct Case {
    const char* name;
    int held;
    int spentAfterOpening;
  };
  for (const Case c : {Case{"49 held", 49, 0}, Case{"50 held, one spent elsewhere", 50, 1}}) {
    StartWithTickets(c.held);
    EXPECT_EQ(PayOffered(), c.held >= 50) << c.name;
    if (c.spentAfterOpening > 0) tickets().DecreaseTicketsCount(c.spentAfterOpening);
    gold().OnClick_PremiumPrestige();
    EXPECT_EQ(gm().TotalGold, 0) << c.name;
    EXPECT_EQ(tickets().GetTicketsCount(), c.held - c.spentAfterOpening) << c.name;
    EXPECT_FALSE(Shown(gold().successPremiumPrestigePanel)) << c.name;
    EXPECT_TRUE(log.Contains("Not enough tickets for the premium prestige")) << c.name;
    session->Close();
    session.reset();
    store.DeleteAll();
  }
}

// The destroy has to act on two effects that are already running: the magnet goes on after a pause
// and at a faster pace, and the weapon delivery ends.
TEST_F(PrestigeTest, ADestroyPausesTheMagnetToMergeEverySecondAndEndsAWeaponDelivery) {
  StartAt(20);
  auto& magnet = *scene().FindObjectOfType<Tickets::MagnetMerge>();
  magnet.StartEffect(300);
  auto& delivery = *GameEvents::WeaponBox::WeaponBoxManager::Instance();
  delivery.ShowEffect();
  CloseMessage();
  Seconds(1.1);
  ASSERT_TRUE(delivery.delivery().Running());
  Destroy();
  Seconds(1.1);
  ASSERT_EQ(WeaponsOnBoard(), 0);
  // Twelve weapons of tier 0 give the magnet several pairs; each merge turns two weapons into one
  // and lowers the count by one.
  for (int c = 0; c < 12; ++c) minions().SpawnMinionExecute(&cell(c), cell(c).gameObject(), 0, 0, true);
  Seconds(1.7);
  const int placed = WeaponsOnBoard();  // a doubled crate may add one
  // The magnet's first merge comes 3 s after the destroy, the next ones every second.
  Seconds(3 + Tickets::MagnetMerge::kGlideSeconds + 0.1 - 2.8);
  EXPECT_EQ(WeaponsOnBoard(), placed - 1);
  Seconds(1);
  EXPECT_EQ(WeaponsOnBoard(), placed - 2) << "a merge a second after a prestige, not every 1.5 s";
  Seconds(1);
  EXPECT_EQ(WeaponsOnBoard(), placed - 3);
  EXPECT_FALSE(delivery.delivery().Running()) << "the delivery's weapons would land on the new board";
}

// Starts at tier 12 with a chosen number of gun parts and finished tanks, and leaves the panel
// open on the tanks view.
class TankTest : public PrestigeTest {
 protected:
  void StartWithParts(int parts, int tanks = 0) {
    store.SetInt("TotalGold", parts);
    store.SetInt("TotalStars", tanks);
    StartAt(12);
    OpenPanel();
    ASSERT_TRUE(Tap(Panel()->Find("TanksTab")));
  }
  engine::GameObject* TanksView() { return Panel()->Find("TanksView"); }
  std::string RowText(int tank, const char* part) {
    return TanksView()->Find("Tank_" + std::to_string(tank) + "/" + part)->GetComponent<engine::Text>()->text;
  }
};

// Holding exactly the price is enough: 5000 parts make the second tank READY, while the third
// stays LOCKED until the second is built. The factor grows tenfold with each of the three tanks.
TEST_F(TankTest, ThePanelShowsEachTanksPriceFactorAndState) {
  StartWithParts(5000, 1);
  ASSERT_TRUE(Shown(engine::Ref<engine::GameObject>(TanksView())));
  EXPECT_FALSE(Panel()->Find("GunsView")->activeSelf());
  EXPECT_EQ(RowText(1, "State"), "BUILT");
  EXPECT_EQ(RowText(2, "Price"), Utilities::NiceCurrencyFormat(5000, 2));
  EXPECT_EQ(RowText(1, "Factor"), "x10") << "as production rises";
  EXPECT_EQ(RowText(2, "Factor"), "x100");
  EXPECT_EQ(RowText(3, "Factor"), "x1000");
  EXPECT_EQ(RowText(2, "State"), "READY");
  EXPECT_EQ(RowText(3, "State"), "LOCKED");
  EXPECT_EQ(stars().currentBoostText->text, "x10");
}

// The first tank costs 2500, so 3000 parts leave 500, and the board is cleared as after a destroy.
// The remaining parts and the tank's factor must both still count in the next session.
TEST_F(TankTest, BuildingATankSpendsItsPriceAndMultipliesProductionInTheNextRun) {
  StartWithParts(3000);
  auto& delivery = *GameEvents::WeaponBox::WeaponBoxManager::Instance();
  delivery.OnVideoEffectClosed();
  ASSERT_TRUE(delivery.delivery().Running());
  ASSERT_TRUE(Tap(TanksView()->Find("BuildButton")));
  EXPECT_EQ(gm().TotalGold, 500);
  EXPECT_EQ(gm().TotalStars, 1);
  EXPECT_EQ(store.GetInt(MinionsManager::kHighestReachedKey, -1), 12);
  EXPECT_EQ(Reported("RestartTheGameFor1000Gold"), 1);
  EXPECT_EQ(effect().nameText->text, "YOU BUILD A TANK!");
  EXPECT_EQ(effect().descriptionText->text, "You got 1 new Tank!");
  EXPECT_EQ(effect().prestigeTypeImage->sprite, "tank");
  EXPECT_DOUBLE_EQ(stars().GetXFactor(), 10);
  EXPECT_DOUBLE_EQ(stars().GetGunsPartsCost(), 2500);
  Seconds(1.1);
  EXPECT_EQ(WeaponsOnBoard(), 0);
  EXPECT_FALSE(delivery.delivery().Running()) << "the tank ends the weapon delivery";

  session->Close();
  session.reset();
  // The new session gets a fresh weapon of tier 3, while the parts and the tank come from what the
  // last session stored.
  StoreBoard({{3, 0}}, 3);
  StartPlaying();
  Seconds(2.1);
  // The two gains multiply: the tank gives 10 and 500 parts give 1 + 5 = 6, so the weapon makes 60
  // times its normal amount.
  EXPECT_DOUBLE_EQ(WeaponIn(0)->produceCoins, 10 * GameMath::GetCoinsAmountMinionProduce(3) * (1 + 500 / 100.0));
}

TEST_F(TankTest, NoTankWithoutItsPriceOrPastTheEndOfTheList) {
  // One part less than the first tank's price.
  StartWithParts(2499);
  EXPECT_FALSE(stars().completelyRestartButtonImage->GetComponent<engine::Button>()->interactable);
  stars().OnClick_CompletelyRestartGame();
  EXPECT_EQ(gm().TotalGold, 2499);
  EXPECT_EQ(gm().TotalStars, 0);
  EXPECT_TRUE(log.Contains("Not enough gun parts for the next tank"));
  // The cost belongs to the last tank built, so it is 0 before the first one, and the factor is
  // then a neutral 1.
  EXPECT_DOUBLE_EQ(stars().GetGunsPartsCost(), 0) << "no tank yet";
  EXPECT_DOUBLE_EQ(stars().GetXFactor(), 1);

  // With plenty of parts the price cannot be the reason for refusal, so this reaches the end of
  // the list. The count and the parts stay as they are, and the factor is that of the last tank.
  gm().TotalGold = 1'000'000'000;
  gm().TotalStars = stars().GetTanksListCount();
  stars().OnClick_CompletelyRestartGame();
  EXPECT_EQ(gm().TotalStars, stars().GetTanksListCount());
  EXPECT_EQ(gm().TotalGold, 1'000'000'000);
  EXPECT_TRUE(log.Contains("Every tank is built"));
  EXPECT_DOUBLE_EQ(stars().GetXFactor(), stars().tankPrestigesList.back().Xfactor);
}

}  // namespace
