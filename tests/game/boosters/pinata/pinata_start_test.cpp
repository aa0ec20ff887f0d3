// When a pinata may start, and that the one it shows can always be tapped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/boosters/pinata/pinata.h"
#include "game/boosters/pinata/timer.h"
#include "game/boosters/storm/falling_gem.h"
#include "game/boosters/storm/gems_rain.h"
#include "game/progression/levels/levels_manager.h"
#include "support/board_fixture.h"
#include "support/pop_ups.h"

namespace {

// Runs a whole board scene frame by frame to check that a due pinata holds back while something is
// in its way and can be tapped once it shows. Each test calls Begin() first, and the tests that
// are not about the storm then switch it off. The effectActivated flag of the countdown means that
// the event is due, while Shown() tells whether its overlay is on screen; the tests work in the
// gap between the two. They block the start with a drag, a panel or a storm, clear the way, and
// finish with ExpectTappablePinata().
class PinataStartTest : public BoardFixture {
 protected:
  void Begin() {
    // The saved values have to be in the store before StartBoard(), because the board starts from
    // them.
    store.SetInt("KeeperSaveExist", 1);
    store.SetInt("LastUnlockedMinion", 5);
    StartBoard();
    clicker().StopTimer();
  }
  void WithoutStorm() { scene().FindObjectOfType<GemsRain::GemsRain>()->SetEnabled(false); }
  Pinata::Pinata& pinata() { return *scene().FindObjectOfType<Pinata::Pinata>(); }
  Pinata::Timer& countdown() { return *scene().FindObjectOfType<Pinata::Timer>(); }
  GemsRain::GemsRain& storm() { return *scene().FindObjectOfType<GemsRain::GemsRain>(); }
  Levels::LevelsManager& levels() { return *Levels::LevelsManager::Instance(); }
  engine::GameObject* Screen() { return scene().Find("Canvas/Panels/PinataParent"); }
  engine::GameObject* Image() { return Screen()->Find("Body/PinataImage"); }
  bool Shown() { return Screen()->activeSelf(); }
  // Away from the centre, where a finger that aims at the picture lands.
  engine::Vec2 OnThePinata() { return engine::CenterOf(Image()) + engine::Vec2{150, -150}; }
  void RunUntilDue() {
    // The bound of 40 * 400 = 16,000 frames turns a countdown that never falls due into a failed
    // assertion instead of an endless loop. A failed ASSERT leaves this helper alone; the calling
    // test goes on.
    for (int i = 0; i < 40 * 400 && !countdown().effectActivated; ++i) Frames(1);
    ASSERT_TRUE(countdown().effectActivated);
  }
  void ExpectTappablePinata() {
    ASSERT_TRUE(Shown());
    // The raycast uses the same point that PlayThrough() taps, so an object lying over the picture
    // fails here first.
    EXPECT_EQ(events().Raycast(OnThePinata()), Image()) << "the picture is drawn and takes the tap";
    EXPECT_TRUE(pinata().canTap);
  }
  // Seven taps, the cards, the reward and the double speed to its end.
  void PlayThrough() {
    for (int i = 0; i < Pinata::Pinata::kTapsToBreak; ++i) {
      events().Tap(OnThePinata());
      Frames(1);
    }
    Seconds(2.5);
    events().Tap(engine::CenterOf(Screen()->Find("TapToContinueInvisibleBtn")));
    Frames(1);
    // The overlay goes before the event is over. The loop below waits for IsActivated() to fall,
    // so that a caller starts its next wait from a finished event.
    EXPECT_FALSE(Shown()) << "the overlay ends with the event";
    while (pinata().IsActivated()) Frames(1);
  }
};

TEST_F(PinataStartTest, EveryPinataIsDrawnFullSizeWhereThePlayerTaps) {
  Begin();
  WithoutStorm();
  // Three rounds, because a picture left shrunk, moved or blocked by one event would show only at
  // the next.
  for (int event = 1; event <= 3; ++event) {
    SCOPED_TRACE("event " + std::to_string(event));
    RunUntilDue();
    Frames(1);
    ExpectTappablePinata();
    PlayThrough();
  }
}

TEST_F(PinataStartTest, APinataDueDuringADragWaitsForTheDropAndTheMergeHappens) {
  Begin();
  WithoutStorm();
  Place(2, 0);
  Place(2, 1);
  while (countdown().timer - countdown().currTimer > 0.5f) Frames(1);
  // The loop above stops with at most half a second left, so the weapon is already in hand when
  // the pinata falls due within the next second.
  Lift(CenterOfWeapon(0), CenterOfCell(1));
  Seconds(1);
  ASSERT_TRUE(countdown().effectActivated);
  EXPECT_FALSE(Shown()) << "the pinata waits while a weapon is held";
  events().PointerUp(0, CenterOfCell(1));
  Frames(1);
  ASSERT_NE(WeaponIn(1), nullptr);
  EXPECT_EQ(WeaponIn(1)->Index, 3) << "the drop merged";
  EXPECT_EQ(WeaponIn(0), nullptr);
  Frames(1);
  ExpectTappablePinata();
}

TEST_F(PinataStartTest, APinataDueUnderAnyOpenPanelWaitsUntilItCloses) {
  Begin();
  WithoutStorm();
  const std::vector<engine::GameObject*> popUps = HiddenPopUps(scene(), Screen());
  // Guards the loop below: with an empty list it would pass without having tested a panel.
  ASSERT_GT(popUps.size(), 30u);
  popUps.front()->SetActive(true);
  RunUntilDue();
  engine::GameObject* open = popUps.front();
  for (engine::GameObject* next : popUps) {
    // The next panel opens before the previous one closes, so there is no moment without a panel
    // in which the pinata could start. On the first turn both are the same object, which must stay
    // open.
    next->SetActive(true);
    if (open != next) open->SetActive(false);
    open = next;
    Frames(2);
    EXPECT_FALSE(Shown()) << "under " << next->name();
  }
  open->SetActive(false);
  Frames(2);
  ExpectTappablePinata();
}

TEST_F(PinataStartTest, APinataDueDuringAStormComesAfterItsCoins) {
  Begin();
  while (!storm().rainActivated) Frames(1);
  Seconds(1);
  // The storm stays enabled in this test, and a second into it the pinata is due as well.
  ASSERT_TRUE(countdown().effectActivated);
  EXPECT_FALSE(Shown());
  const auto gems = scene().FindObjectsOfType<GemsRain::FallingGem>();
  ASSERT_FALSE(gems.empty());
  const double before = gm().TotalGems;
  events().Tap(engine::CenterOf(gems.front()->gameObject()));
  Frames(1);
  EXPECT_DOUBLE_EQ(gm().TotalGems - before, 1) << "the storm's coins stay in reach";
  while (storm().rainActivated) Frames(1);
  // The end of the rain is not the end of its gems. The test therefore waits twice, first for the
  // flag and then for the last falling gem.
  EXPECT_FALSE(Shown()) << "not while coins still fall";
  while (!scene().FindObjectsOfType<GemsRain::FallingGem>().empty()) Frames(1);
  Frames(1);
  ExpectTappablePinata();
}

TEST_F(PinataStartTest, ALevelUpWaitsUnderThePinataAndItsPanelHoldsThePinataBack) {
  Begin();
  WithoutStorm();
  Seconds(1);
  levels().AddPoints(1e12);
  ASSERT_TRUE(levels().allowLevelUp);
  engine::GameObject* bar = levels().levelsOnMainScreen.get();
  RunUntilDue();
  Frames(1);
  ExpectTappablePinata();
  // The same tap on the bar is made twice: under the overlay it must not reach the bar, and after
  // PlayThrough() it opens the panel.
  events().Tap(engine::CenterOf(bar));
  Frames(1);
  EXPECT_FALSE(levels().LevelUpPanelShown()) << "the pinata's screen takes the tap";
  PlayThrough();
  events().Tap(engine::CenterOf(bar));
  Frames(1);
  ASSERT_TRUE(levels().LevelUpPanelShown());

  // The second pinata falls due while the level-up panel is open, the reverse of the first half of
  // the test.
  RunUntilDue();
  Seconds(1);
  EXPECT_FALSE(Shown()) << "not over the open level-up";
  events().Tap(engine::CenterOf(levels().levelUpPanel->Find("Window/CollectButton")));
  Frames(2);
  ExpectTappablePinata();
}

}  // namespace
