/*
 * Buys and runs the boosters that cost tickets, and checks price, effect, display and what remains
 * after a restart. StartWith() stores tickets and weapons before the player starts; purchases then
 * go through the panels by tap, or straight to a booster where the panel is not the subject.
 * Instant boosters are judged by the ticket count, the reported event and the coins paid, timed
 * ones by their timer and by their effect on weapons, music or production. Several tests write a
 * timer directly to reach the end of an effect without waiting for it.
 */
#include <cmath>
#include <string>

#include "engine/audio.h"
#include "game/board/state/utilities.h"
#include "game/boosters/tickets/ticket_activated.h"
#include "game/config/simple_version.h"
#include "support/booster_fixture.h"

namespace {

class TicketBoostersTest : public BoosterFixture {
 protected:
  // A player holding `held` tickets with the given weapons (tier, cell) on the board.
  void StartWith(int held, const std::vector<std::pair<int, int>>& weapons = {}, int lastUnlocked = 10) {
    // Everything goes into the store first, because StartPlayer() reads it.
    store.SetInt("TicketsCount", held);
    StoreBoard(weapons, lastUnlocked, 100);
    StartPlayer();
  }
  engine::GameObject* BoostersPanel() { return Find("SpentTicketsPanel"); }
  void OpenBoostersPanel() {
    // Takes the player's way through the tickets panel. The assertions leave just this helper, so
    // a test whose panel did not open still runs on and fails at its next step.
    ASSERT_TRUE(Tap(tickets().ticketsButton.get()));
    ASSERT_TRUE(Tap(Find("TicketsPanel")->Find("Window/UseTicketsButton")));
    ASSERT_TRUE(Shown(BoostersPanel()));
  }
  engine::GameObject* BuyButton(const std::string& row) {
    return BoostersPanel()->Find("Window/" + row + "/BuyButton");
  }
  // The result says that the button took the tap, not that anything was bought: a refused purchase
  // returns true as well. Check the ticket count or the effect to know which it was.
  bool Buy(const std::string& row) { return Tap(BuyButton(row)); }
  std::string Look(const std::string& row) { return BuyButton(row)->GetComponent<engine::Image>()->sprite; }
  engine::GameObject* NotEnoughMessage() { return BoostersPanel()->Find("Window/NotEnoughTickets"); }
  engine::AudioSource& Music() { return *Find("Music")->GetComponent<engine::AudioSource>(); }
  Tickets::BoostedProduction& boosted() { return *Tickets::BoostedProduction::Instance(); }
  Tickets::TicketActivated& activeDisplay() { return One<Tickets::TicketActivated>(); }
  Tickets::ExtendBonusForVideo& offer() { return One<Tickets::ExtendBonusForVideo>(); }
  // The magnet's pair as the cells that hold it, -1 for none.
  std::pair<int, int> PairCells() {
    const auto& pair = magnet().minionsPair;
    // A pair counts only when both of its weapons are still there; otherwise the cells would be
    // looked up for a null weapon.
    if (pair.size() != 2 || !pair[0] || !pair[1]) return {-1, -1};
    return {CellOf(pair[0].get()), CellOf(pair[1].get())};
  }
  int CellOf(const Minion* m) {
    // Compares addresses and not tiers, so two equal weapons are told apart.
    for (int i = 0; i < Map::kCellCount; ++i)
      if (WeaponIn(i) == m) return i;
    return -1;
  }
};

// One booster that works at once: its row in the panel, its price, and the event that must be
// reported once per purchase.
struct InstantCase {
  const char* name;
  const char* row;
  int price;
  const char* event;
};

class InstantBoosterPrice : public TicketBoostersTest, public ::testing::WithParamInterface<InstantCase> {};

TEST_P(InstantBoosterPrice, ExactBalanceBuysAndLeavesZeroOneLessGreysTheButton) {
  const InstantCase c = GetParam();
  // Starts one ticket short, so that the single ticket added later brings the balance to exactly
  // the price.
  StartWith(c.price - 1, {{2, 0}});
  OpenBoostersPanel();
  auto* image = BuyButton(c.row)->GetComponent<engine::Image>();
  EXPECT_EQ(image->sprite, "button_gray");
  EXPECT_TRUE(Buy(c.row)) << "a grey button still takes the tap, to say why nothing happens";
  EXPECT_TRUE(Shown(NotEnoughMessage()));
  EXPECT_EQ(tickets().GetTicketsCount(), c.price - 1);
  // A refused tap must not be reported as a use.
  EXPECT_EQ(Reported(c.event), 0);

  tickets().AddTickets(1);
  Tap(BoostersPanel()->Find("Window/CloseButton"));
  OpenBoostersPanel();
  // The image fetched before the panel was closed is read again here, so it is the same button
  // that changed its look.
  EXPECT_EQ(image->sprite, "button_green");
  EXPECT_TRUE(Buy(c.row));
  EXPECT_EQ(tickets().GetTicketsCount(), 0);
  // The stored count is compared too, since a balance changed only in memory would give the
  // tickets back after a restart.
  EXPECT_EQ(store.GetInt("TicketsCount", -1), 0);
  EXPECT_EQ(Reported(c.event), 1);
}

INSTANTIATE_TEST_SUITE_P(Boosters, InstantBoosterPrice,
                         ::testing::Values(InstantCase{"FastForward", "FastForwardRow", 5,
                                                       "Tickets_Used_FastForwardTime"},
                                           InstantCase{"WeaponBox", "WeaponBoxRow", 2, "Tickets_Used_WeaponsBox"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The weapons as pairs of tier and cell; an empty list stands for an empty board.
struct FastForwardCase {
  const char* name;
  std::vector<std::pair<int, int>> weapons;
};

class FastForwardPay : public TicketBoostersTest, public ::testing::WithParamInterface<FastForwardCase> {};

TEST_P(FastForwardPay, PaysTheBoardsLastProductionTimes22200) {
  StartWith(5, GetParam().weapons);
  ASSERT_EQ(WeaponsOnBoard(), static_cast<int>(GetParam().weapons.size()));
  Seconds(2.5);  // every weapon has produced once
  double perTick = 0;
  for (const Minion* m : Weapons()) perTick += m->GetProduceCoinsValue();
  // Makes sure that the sum is not zero for a board with weapons. Otherwise the comparisons below
  // would hold for a booster that pays nothing.
  EXPECT_EQ(perTick > 0, !GetParam().weapons.empty());
  OpenBoostersPanel();
  const double before = gm().TotalCoins;
  ASSERT_TRUE(Buy("FastForwardRow"));
  const auto& result = One<Tickets::FastForwardTime>();
  EXPECT_TRUE(Shown(result.resultPanel));
  EXPECT_EQ(result.resultAmountText->text, Utilities::NiceCurrencyFormat(perTick * 22200, 2));
  // At least, not exactly: the weapons may also produce by themselves between the two readings.
  // The exact amount is checked through the text above.
  EXPECT_GE(gm().TotalCoins - before, perTick * 22200);
  EXPECT_EQ(tickets().GetTicketsCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Boards, FastForwardPay,
                         ::testing::Values(FastForwardCase{"EmptyBoardGrantsNothingAndStillCosts", {}},
                                           FastForwardCase{"ThreeWeapons", {{4, 0}, {6, 1}, {9, 2}}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Price {
  const char* row;
  int tickets;
};
// The highest price is 5, so going from five tickets to four turns the fast forward button grey
// and leaves the other four green.
const Price kPrices[] = {
    {"MagnetRow", 1}, {"FasterRow", 1}, {"FastForwardRow", 5}, {"WeaponBoxRow", 2}, {"BoostedProductionRow", 1}};

TEST_F(TicketBoostersTest, BuyButtonsFollowTheCountAtEveryChange) {
  StartWith(0, {{2, 0}});
  // Checks the count before the looks, so a wrong balance is not mistaken for a wrong button.
  auto expectLooks = [this](int held) {
    SCOPED_TRACE(std::to_string(held) + " tickets");
    ASSERT_EQ(tickets().GetTicketsCount(), held);
    for (const Price& p : kPrices) EXPECT_EQ(Look(p.row), held >= p.tickets ? "button_green" : "button_gray") << p.row;
  };
  OpenBoostersPanel();
  expectLooks(0);
  Tap(BoostersPanel()->Find("Window/CloseButton"));
  // The free claim arrives while the player is already in the boosters panel.
  ASSERT_TRUE(Tap(tickets().ticketsButton.get()));
  ASSERT_TRUE(Tap(Find("TicketsPanel")->Find("Window/ClaimTicketButton")));
  ASSERT_TRUE(Tap(claimEffect().watchedPanelResult->Find("Window/NiceButton")));
  Seconds(0.6);  // the reward panel goes; the tickets count in over the next second
  ASSERT_TRUE(Tap(Find("TicketsPanel")->Find("Window/UseTicketsButton")));
  // The panel is opened before the claimed tickets have been counted in. The buttons therefore
  // start grey and have to turn green while the panel stays open.
  expectLooks(0);
  Seconds(2);
  expectLooks(5);
  ASSERT_TRUE(Buy("MagnetRow"));
  Frames(1);
  expectLooks(4);
  tickets().AddTickets(1);
  Frames(1);
  expectLooks(5);
}

TEST_F(TicketBoostersTest, ATapWithoutEnoughTicketsSaysSoForEveryBooster) {
  StartWith(0, {{2, 0}});
  OpenBoostersPanel();
  EXPECT_FALSE(Shown(NotEnoughMessage()));
  const double coins = gm().TotalCoins;
  for (const Price& p : kPrices) {
    ASSERT_TRUE(Buy(p.row)) << p.row;
    EXPECT_TRUE(Shown(NotEnoughMessage())) << p.row;
    EXPECT_EQ(NotEnoughMessage()->GetComponent<engine::Text>()->text, "NOT ENOUGH TICKETS!");
    // Waits until the message has gone, so that the next row has to bring it up itself and cannot
    // pass on the one left by the row before.
    Seconds(2.1);
    EXPECT_FALSE(Shown(NotEnoughMessage())) << "the message goes after two seconds";
  }
  EXPECT_EQ(tickets().GetTicketsCount(), 0);
  EXPECT_FALSE(magnet().IsActivated());
  EXPECT_FALSE(faster().isActivated);
  EXPECT_FALSE(boosted().isActivated);
  // The weapon on the board may go on producing during these ten seconds or so, which is why the
  // total is held under a bound and not compared for equality.
  EXPECT_LT(gm().TotalCoins - coins, 1000) << "no fast forward was paid";
  EXPECT_TRUE(Shown(BoostersPanel())) << "no weapon box was started";
}

TEST_F(TicketBoostersTest, MagnetBoughtTwiceRunsSixHundredSecondsWithoutRestartingItsWait) {
  StartWith(2, {{2, 0}, {2, 5}});
  OpenBoostersPanel();
  ASSERT_TRUE(Buy("MagnetRow"));
  EXPECT_TRUE(magnet().IsActivated());
  Seconds(1);
  ASSERT_TRUE(Buy("MagnetRow"));
  // The second purchase adds to the time that is left: 300 - 1 + 300 = 599.
  EXPECT_NEAR(magnet().timer, 599, 0.1);
  EXPECT_EQ(tickets().GetTicketsCount(), 0);
  EXPECT_EQ(Reported("Tickets_Used_Magnet"), 2);
  // The first pair goes 3 s after the first purchase, not after the second.
  Seconds(2.1);
  // 3.1 seconds have passed since the first purchase but only 2.1 since the second. A wait started
  // anew would not have a pair yet.
  EXPECT_EQ(PairCells(), std::make_pair(0, 5));
  // A third purchase without tickets is refused.
  EXPECT_TRUE(Buy("MagnetRow"));
  // 599 less the 2.1 seconds since then; a purchase that went through would show about 897.
  EXPECT_NEAR(magnet().timer, 597, 0.2);
}

// A tier and whether two weapons of it may merge; the last tier has nothing to merge into.
struct MagnetTierCase {
  const char* name;
  int tier;
  bool merges;
};

class MagnetTier : public TicketBoostersTest, public ::testing::WithParamInterface<MagnetTierCase> {};

TEST_P(MagnetTier, PullsTheFirstEqualPairTogetherAndMergesItBelowTheLastTier) {
  const MagnetTierCase c = GetParam();
  // The tier under test is also the best one unlocked, so a merge here makes a weapon one tier
  // above the player's best.
  StartWith(1, {{c.tier, 0}, {c.tier, 5}}, c.tier);
  const Minion* mover = WeaponIn(0);
  const Minion* target = WeaponIn(5);
  magnet().OnClick_Activate();
  Seconds(3.1);
  // A pair that must not merge gets five more seconds, so that a late start of the magnet would be
  // caught too.
  if (!c.merges) {
    Seconds(5);
    EXPECT_TRUE(magnet().minionsPair.empty());
    EXPECT_EQ(WeaponIn(0), mover);
    EXPECT_EQ(WeaponIn(5), target);
    EXPECT_TRUE(mover->CanDrag);
    return;
  }
  // The pair has been chosen but has not merged yet, the short time in which both weapons must be
  // locked against dragging.
  ASSERT_EQ(PairCells(), std::make_pair(0, 5));
  EXPECT_FALSE(mover->CanDrag);
  EXPECT_FALSE(target->CanDrag);
  EXPECT_TRUE(mover->DraggingByMagnet);
  // Measured between the cells and not between the weapons, because the first weapon may already
  // have moved in the tenth of a second since the pair was chosen.
  const float start = (engine::CenterOf(cell(0).gameObject()) - engine::CenterOf(cell(5).gameObject())).Length();
  Seconds(0.3);
  const float now = (mover->transform().position() - target->transform().position()).Length();
  EXPECT_LT(now, start / 2) << "the magnet visibly pulls the first onto the second";
  Seconds(1);
  // From here the cells are asked again. The two pointers taken at the start are not used after
  // the merge, which may have ended the weapons they point to.
  EXPECT_EQ(WeaponIn(0), nullptr);
  ASSERT_NE(WeaponIn(5), nullptr);
  EXPECT_EQ(WeaponIn(5)->Index, c.tier + 1);
}

// 503 and 504 stand on either side of the limit: the first still merges into the last tier, the
// second has to be left alone.
INSTANTIATE_TEST_SUITE_P(Tiers, MagnetTier,
                         ::testing::Values(MagnetTierCase{"LowTierMerges", 2, true},
                                           MagnetTierCase{"Tier503MergesInto504", 503, true},
                                           MagnetTierCase{"Tier504NeverPairs", 504, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TicketBoostersTest, MagnetNeverPicksTheWeaponThePlayerHolds) {
  // Three equal weapons, so a pair is left when one of them is held. Without the drag the first
  // two would be cells 0 and 1.
  StartWith(1, {{2, 0}, {2, 1}, {2, 5}});
  const engine::Vec2 at = engine::CenterOf(WeaponIn(0)->gameObject());
  events().PointerDown(0, at);
  Frames(1);
  // Pressing alone is not yet a drag; the pointer has to move before IsDragging() holds.
  events().PointerMove(0, at + engine::Vec2{30, -30});
  Frames(1);
  ASSERT_TRUE(WeaponIn(0)->IsDragging());
  magnet().OnClick_Activate();
  Seconds(3.1);
  EXPECT_EQ(PairCells(), std::make_pair(1, 5));
  EXPECT_TRUE(WeaponIn(0)->CanDrag);
  // Lets go where the weapon was picked up, so the drag is finished before the test ends.
  events().PointerUp(0, at);
  Frames(1);
}

TEST_F(TicketBoostersTest, StartingTheMagnetAgainReplacesItsPendingMerges) {
  StartWith(0, {{2, 0}, {2, 5}, {3, 1}, {3, 6}});
  magnet().StartEffect(300);
  Seconds(2);
  magnet().StartEffect(60);  // as the round booster does
  // The first start would pick its pair 3 seconds in, the second at 2 + 3 = 5. At 3.5 seconds
  // there must be none, and at 5.1 the pair in cells 0 and 5.
  Seconds(1.5);
  EXPECT_TRUE(magnet().minionsPair.empty()) << "the first start's merge was still pending";
  Seconds(1.6);
  EXPECT_EQ(PairCells(), std::make_pair(0, 5));
}

TEST_F(TicketBoostersTest, TimedBoostersResumeAfterAQuitWithTheirSecondsLeft) {
  StartWith(2);
  // Read before the purchase, as the value that the interval must return to in the end.
  const float interval = Clicker::Instance()->destinationSeconds;
  OpenBoostersPanel();
  ASSERT_TRUE(Buy("FasterRow"));
  EXPECT_FLOAT_EQ(Music().pitch, 1.5f);
  EXPECT_FLOAT_EQ(Clicker::Instance()->destinationSeconds, interval / 2);
  ASSERT_TRUE(Buy("MagnetRow"));
  // Two different values, neither of them a full 300, so that a timer restored as new or swapped
  // with the other would show.
  faster().timer = 120;
  magnet().timer = 45;

  RestartPlayer();
  Frames(2);
  EXPECT_TRUE(faster().IsActivated());
  EXPECT_NEAR(faster().timer, 120, 0.2);
  EXPECT_FLOAT_EQ(Music().pitch, 1.5f);
  // Still half of the original interval: the effect was applied once after the restart, not a
  // second time on top of a halved value.
  EXPECT_FLOAT_EQ(Clicker::Instance()->destinationSeconds, interval / 2);
  EXPECT_TRUE(magnet().IsActivated());
  EXPECT_NEAR(magnet().timer, 45, 0.2);

  faster().timer = 0.5f;
  Seconds(1);
  EXPECT_FALSE(faster().IsActivated());
  EXPECT_FLOAT_EQ(Music().pitch, 1);
  EXPECT_FLOAT_EQ(Clicker::Instance()->destinationSeconds, interval);
  RestartPlayer();
  Frames(2);
  EXPECT_FALSE(faster().IsActivated());
  // The default is -1, so a 0 proves that the end was written to the store; otherwise the next
  // start could bring the effect back.
  EXPECT_FLOAT_EQ(store.GetFloat("FasterWeaponTimer", -1), 0);
}

TEST_F(TicketBoostersTest, SpeedEffectsDoNotShortenAMagnetInRealSeconds) {
  StartWith(1);
  magnet().OnClick_Activate();
  engine::Time::SetTimeScale(2);
  Seconds(10);
  // At double speed ten real seconds are twenty game seconds. A magnet that counted game time
  // would be down to 280 here.
  EXPECT_NEAR(magnet().timer, 300 - 10, 0.3);
  // The time scale is static and would stay at 2 for whatever runs next in this process.
  engine::Time::SetTimeScale(1);
}

TEST_F(TicketBoostersTest, ExtensionOfferAddsTenMinutesAndRestartsAMagnetThatEndedMeanwhile) {
  StartWith(2);
  Seconds(21);  // no offer in the first 20 s
  magnet().OnClick_Activate();
  // The half second keeps the text steady: after one frame a little less than 25.5 is left, which
  // shows as 25 whole seconds.
  magnet().timer = 25.5f;
  Frames(1);
  ASSERT_TRUE(Shown(offer().panel));
  EXPECT_EQ(offer().descriptionText->text, "MAGNET WILL END IN: <color=#FB2020>25 SECONDS</color>");
  EXPECT_EQ(offer().iconImage->sprite, offer().magnetSpr);
  ASSERT_TRUE(Tap(offer().panel->Find("WatchButton")));
  WatchVideo();
  EXPECT_FALSE(Shown(offer().panel));
  // The ten minutes are added to what was left, 25.5 + 600 = 625.5, less the moment that the video
  // step takes.
  EXPECT_NEAR(magnet().timer, 625.5 - 0.2, 0.2);
  EXPECT_EQ(Reported("Video_ExtendMagnetBonus"), 1);

  // The next offer waits its pause; the video comes in after the magnet ran out.
  magnet().timer = 10;
  Seconds(58);
  EXPECT_FALSE(magnet().IsActivated());
  // The magnet has already run out, so the 600 seconds must start it again and not merely raise
  // the timer of an effect that is off.
  offer().OnClick_WatchVideo();
  WatchVideo();
  EXPECT_TRUE(magnet().IsActivated());
  EXPECT_NEAR(magnet().timer, 600, 0.2);
}

TEST_F(TicketBoostersTest, OfferNeverShowsInTheFirstTwentySeconds) {
  StartWith(1);
  magnet().OnClick_Activate();
  // With ten seconds left the magnet is near enough to its end for an offer, so the early moment
  // is the one thing that holds it back.
  magnet().timer = 10;
  Seconds(5);
  EXPECT_FALSE(Shown(offer().panel));
}

TEST_F(TicketBoostersTest, BoostedProductionTriplesCoinsForItsTimeAcrossARestart) {
  StartWith(0, {{6, 0}});
  OpenBoostersPanel();
  // Passes without a ticket too, since Buy() reports the tap; the next check shows that nothing
  // started.
  ASSERT_TRUE(Buy("BoostedProductionRow"));
  EXPECT_FALSE(boosted().IsActivated()) << "nothing without a ticket";
  EXPECT_FALSE(Shown(activeDisplay().activeTicketObject));
  tickets().AddTickets(1);
  // Gives the weapon time to produce once, so that the plain value can be read before the boost.
  Seconds(2.2);
  const double plain = WeaponIn(0)->GetProduceCoinsValue();
  ASSERT_GT(plain, 0);
  boosted().OnClick_Activate();
  EXPECT_EQ(tickets().GetTicketsCount(), 0);
  EXPECT_TRUE(Shown(activeDisplay().activeTicketObject));
  EXPECT_EQ(activeDisplay().nameText->text, "X3 COINS PRODUCTION");
  EXPECT_EQ(activeDisplay().timerText->text, "05:00");
  EXPECT_FALSE(activeDisplay().useTicketButton->activeSelf());
  // The produced value changes with the weapon's next production and not at the purchase, so one
  // has to go by before each comparison. The same holds after the restart and after the end.
  Seconds(2.1);
  EXPECT_DOUBLE_EQ(WeaponIn(0)->GetProduceCoinsValue(), 3 * plain);

  RestartPlayer();
  Frames(2);
  EXPECT_TRUE(boosted().IsActivated());
  EXPECT_NEAR(boosted().timer, 300 - 2.1, 0.3);
  Seconds(2.1);
  EXPECT_DOUBLE_EQ(WeaponIn(0)->GetProduceCoinsValue(), 3 * plain);

  // The booster and its display each count down a timer of their own, so both are brought close to
  // the end.
  boosted().timer = 0.5f;
  activeDisplay().timer = 0.5f;
  Seconds(2.1);
  EXPECT_FALSE(boosted().IsActivated());
  EXPECT_DOUBLE_EQ(WeaponIn(0)->GetProduceCoinsValue(), plain);
  EXPECT_FALSE(Shown(activeDisplay().activeTicketObject));
  EXPECT_TRUE(activeDisplay().useTicketButton->activeSelf());
}

TEST_F(TicketBoostersTest, SimplifiedVersionTurnsTheOfferOffThreeSecondsIn) {
  StartPlayer();
  Configuration::SimpleVersion::Instance()->Activate();
  // 2.9 and 3.1 seconds lie close on both sides of the three-second delay.
  Seconds(2.9);
  EXPECT_TRUE(offer().FeatureEnabled);
  Seconds(0.2);
  EXPECT_FALSE(offer().FeatureEnabled);
}

}  // namespace
