/*
 * Plays whole sessions on simulated time and checks which tutorial step the game is on, what is
 * stored, what is reported and what is on screen. The usual path is welcome (0), merge hint (3),
 * animated panel (4), finished (9); the steps from 5 to 8 lead through the shop instead. Tests
 * write the stored step and board before StartGame, since a restart resumes from them, and then
 * move time just short of an event and just past it. The idle finger hint, which belongs to the
 * time after the tutorial, is tested at the end.
 */
#include <cmath>
#include <string>
#include <vector>

#include "game/board/shop/shop.h"
#include "game/board/state/utilities.h"
#include "game/board/tutorial/finger_helper.h"
#include "game/board/tutorial/tutorial_animation_panel.h"
#include "support/first_session_fixture.h"

namespace {

class TutorialTest : public FirstSessionFixture {
 protected:
  TutorialAnimationPanel& panel() { return *tutorial().GetComponent<TutorialAnimationPanel>(); }
  engine::GameObject* WelcomeNext() { return tutorial().stepsGO[0]->Find("Window/NextButton"); }
  bool InterfaceShown() {
    const UIManager& ui = *UIManager::Instance();
    return Shown(tutorial().TopUI) && Shown(ui.TotalCoinsGO) && Shown(ui.TotalGemsGO);
  }
  // This is not the opposite of InterfaceShown: it wants all three parts switched off, so a
  // half-shown interface fails both checks.
  bool InterfaceHidden() {
    const UIManager& ui = *UIManager::Instance();
    return !tutorial().TopUI->activeSelf() && !ui.TotalCoinsGO->activeSelf() && !ui.TotalGemsGO->activeSelf();
  }
  // The discovery panel closes at a tap once it allows one.
  void CloseDiscoveryByTap() {
    // The panel refuses taps at first, so the wait has to come before the tap. A failed ASSERT
    // here leaves only this helper, and the calling test carries on.
    RunUntil(engine::Time::time() + 1.6);
    ASSERT_TRUE(minions().canTapToContinue);
    ASSERT_TRUE(Tap(minions().NewMinionDiscGO.get()));
  }
  // The panel plays its two merges and offers Next.
  void WatchPanel() {
    RunUntil(engine::Time::time() + 6.5);
    ASSERT_TRUE(Shown(panel().NextButton));
  }
};

// Nobody touches anything until the last panel. The welcome leaves at about 10 s, the automatic
// merge starts about ten seconds after that and is done within another second, and the discovery
// panel then closes by itself. Pairs of times such as 19.9 and 20.3 hold each event to its moment
// from both sides.
TEST_F(TutorialTest, AFreshInstallWithoutInputIsGuidedThroughTheFirstMerge) {
  StartGame();
  Frames(1);
  EXPECT_EQ(tutorial().currentStep, 0);
  EXPECT_FALSE(tutorial().IsFinished());
  EXPECT_TRUE(Shown(tutorial().stepsGO[0])) << "the welcome";
  EXPECT_TRUE(InterfaceHidden());

  RunUntil(9.9);
  EXPECT_EQ(tutorial().currentStep, 0);
  EXPECT_TRUE(Weapons().empty());

  RunUntil(10.3);
  EXPECT_EQ(tutorial().currentStep, 3) << "the welcome left by itself, straight on to the merge hint";
  EXPECT_EQ(StoredStep(), 3);
  EXPECT_FALSE(Shown(tutorial().stepsGO[0]));
  EXPECT_TRUE(Shown(tutorial().stepsGO[3]));
  ASSERT_NE(WeaponIn(1), nullptr);
  ASSERT_NE(WeaponIn(2), nullptr);
  EXPECT_EQ(WeaponIn(1)->Index, 0);
  EXPECT_EQ(WeaponIn(2)->Index, 0);
  EXPECT_EQ(Weapons().size(), 2u);
  EXPECT_EQ(Reported("Tutorial_1_TapToOpenCrates"), 1);
  EXPECT_EQ(Reported("Tutorial_3_IdenticalCanBeMerged"), 1);
  RunUntil(11);
  EXPECT_TRUE(Shown(tutorial().MergeFinger)) << "the finger shows the drag";

  // Both pointers are taken before the merge. The merge leaves one weapon, the first, so second
  // must not be used after the check at 20.3 s.
  Minion* first = WeaponIn(1);
  Minion* second = WeaponIn(2);
  const engine::Vec2 secondAt = second->transform().position();
  RunUntil(19.9);
  EXPECT_FALSE(second->DraggingByMagnet);
  EXPECT_EQ(second->transform().position(), secondAt);

  RunUntil(20.3);
  // Both weapons are locked against dragging while the glide runs, so the player cannot pull one
  // away halfway. The merged weapon can be dragged again a second after the merge.
  EXPECT_TRUE(first->DraggingByMagnet);
  EXPECT_TRUE(second->DraggingByMagnet);
  EXPECT_FALSE(first->CanDrag);
  EXPECT_FALSE(second->CanDrag);
  const float before = engine::Vec2::Distance(secondAt, first->transform().position());
  EXPECT_LT(engine::Vec2::Distance(second->transform().position(), first->transform().position()), before)
      << "the second weapon glides towards the first";
  EXPECT_EQ(minions().LastUnlockedMinion, 0) << "no merge yet";

  RunUntil(21.3);
  EXPECT_EQ(minions().LastUnlockedMinion, 1);
  ASSERT_EQ(Weapons().size(), 1u);
  EXPECT_EQ(Weapons()[0], first);
  // The glide and the result go opposite ways: the second weapon moves towards the first, yet the
  // survivor ends up in cell 2 and cell 1 becomes empty.
  EXPECT_EQ(first->GetCell(), &cell(2)) << "the first weapon merged onto the second's cell";
  EXPECT_EQ(first->Index, 1);
  EXPECT_EQ(WeaponIn(1), nullptr);
  EXPECT_TRUE(cell(1).IsEmpty);
  EXPECT_FALSE(first->DraggingByMagnet);
  EXPECT_TRUE(tutorial().minionsWithTimerMerged);
  EXPECT_TRUE(minions().NewMinionDiscGO->activeSelf());
  RunUntil(22.3);
  EXPECT_EQ(WeaponIn(2), first);
  EXPECT_TRUE(first->CanDrag) << "it can be dragged again a second after the merge";

  // The discovery panel closes itself; the animated panel follows a second later.
  RunUntil(28);
  EXPECT_EQ(tutorial().currentStep, 4);
  EXPECT_EQ(StoredStep(), 4);
  EXPECT_EQ(Reported("Tutorial_4_RepeatedlyTapDoDrop"), 1);
  EXPECT_FALSE(Shown(tutorial().stepsGO[3]));
  EXPECT_FALSE(Shown(tutorial().MergeFinger));
  // Far longer than the panel needs, to show that it does not close by itself as the welcome did.
  // Only the tap on Next takes the step from 4 to 9.
  RunUntil(40);
  EXPECT_TRUE(Shown(panel().AnimationPanel));
  EXPECT_TRUE(Shown(panel().Minion5));
  EXPECT_TRUE(Shown(panel().NextButton));
  EXPECT_EQ(tutorial().currentStep, 4) << "waits for the player";
  EXPECT_TRUE(InterfaceHidden());

  ASSERT_TRUE(Tap(panel().NextButton.get()));
  RunUntil(engine::Time::time() + 0.6);
  EXPECT_TRUE(tutorial().IsFinished());
  EXPECT_EQ(StoredStep(), 9);
  EXPECT_FALSE(Shown(panel().AnimationPanel));
  EXPECT_TRUE(InterfaceShown());
}

// The same path driven by the player. The tap at 1 s replaces the ten-second wait of the welcome,
// and the drag at 3 s comes well before the automatic merge would start, at about 11 s.
TEST_F(TutorialTest, APlayerWhoMergesByHandSeesThePanelAndFinishes) {
  StartGame();
  Frames(1);
  RunUntil(1);
  ASSERT_TRUE(Tap(WelcomeNext()));
  Frames(2);
  ASSERT_EQ(tutorial().currentStep, 3);
  ASSERT_NE(WeaponIn(1), nullptr);
  ASSERT_NE(WeaponIn(2), nullptr);

  RunUntil(3);
  DragWeapon(1, 2);
  Frames(1);
  ASSERT_EQ(Weapons().size(), 1u);
  EXPECT_EQ(WeaponIn(2)->Index, 1);
  EXPECT_EQ(minions().LastUnlockedMinion, 1);
  CloseDiscoveryByTap();
  EXPECT_EQ(tutorial().currentStep, 4);

  // Far past the ten seconds of the merge step: no second, automatic merge of anything.
  RunUntil(16);
  // This flag tells the two kinds of merge apart: it is set by the automatic one and stays false
  // after a merge by hand.
  EXPECT_FALSE(tutorial().minionsWithTimerMerged);
  for (Minion* m : Weapons()) EXPECT_FALSE(m->DraggingByMagnet);

  ASSERT_TRUE(Shown(panel().NextButton));
  ASSERT_TRUE(Tap(panel().NextButton.get()));
  // The button goes at once, so a second tap cannot finish the tutorial twice. The stored step and
  // the interface are checked 0.6 s later.
  EXPECT_FALSE(Shown(panel().NextButton)) << "one tap closes the panel";
  RunUntil(engine::Time::time() + 0.6);
  EXPECT_EQ(StoredStep(), 9);
  EXPECT_TRUE(InterfaceShown());
}

TEST_F(TutorialTest, TheAutomaticMergeWaitsForTwoWeaponsThatExist) {
  StartGame();
  Frames(1);
  ASSERT_TRUE(Tap(WelcomeNext()));
  Frames(2);
  ASSERT_EQ(Weapons().size(), 2u);
  // One weapon leaves the board before the ten seconds are up; its entry stays in the list.
  engine::Destroy(WeaponIn(1)->gameObject());
  // The cell is marked empty by hand so that the board agrees with the weapon being gone.
  cell(1).IsEmpty = true;
  Frames(1);
  // The list still counts two, so its size alone would let the merge start with a destroyed
  // weapon.
  ASSERT_EQ(minions().Minions.size(), 2u);
  RunUntil(14);
  ASSERT_EQ(Weapons().size(), 1u);
  EXPECT_FALSE(Weapons()[0]->DraggingByMagnet) << "nothing to merge with";
  EXPECT_TRUE(Weapons()[0]->CanDrag);
  EXPECT_FALSE(tutorial().minionsWithTimerMerged);
}

// A welcome replayed over saved weapons of different tiers: they stay where they are, unmerged.
TEST_F(TutorialTest, TheWelcomeNeverCoversASavedWeaponAndTheMergeTakesOnlyEqualTiers) {
  // Each pair is a tier and a cell, and the last number is the highest unlocked tier. Tiers 5 and
  // 7 occupy the very cells where a fresh game puts its two starting weapons.
  StoreBoard({{5, 1}, {7, 2}}, 7);
  store.SetInt("TutorialStep", 0);
  StartGame();
  Frames(1);
  ASSERT_EQ(tutorial().currentStep, 0);
  ASSERT_TRUE(Tap(WelcomeNext()));
  // The hint begins soon after the tap, so 25 s is well past the ten seconds after which an equal
  // pair would be merged.
  RunUntil(25);
  ASSERT_EQ(Weapons().size(), 2u);
  EXPECT_EQ(WeaponIn(1)->Index, 5);
  EXPECT_EQ(WeaponIn(2)->Index, 7);
  for (Minion* m : Weapons()) EXPECT_FALSE(m->DraggingByMagnet);
  EXPECT_FALSE(tutorial().minionsWithTimerMerged);
  EXPECT_EQ(minions().LastUnlockedMinion, 7);
}

// Without a saved game, a step that cannot be right starts the tutorial over instead of hiding the game.
TEST_F(TutorialTest, AStepOutOfRangeWithoutABoardStartsFromTheWelcome) {
  // The log is kept across the sessions of this loop, so the count has to grow by exactly one per
  // bad step: 1, 2, 3.
  size_t started = 0;
  for (const int step : {-1, 10, 1000}) {
    SCOPED_TRACE(step);
    store.DeleteAll();
    store.SetInt("TutorialStep", step);
    StartGame();
    Frames(1);
    EXPECT_EQ(tutorial().currentStep, 0);
    EXPECT_TRUE(Shown(tutorial().stepsGO[0]));
    EXPECT_EQ(log.Count("The tutorial starts again from the welcome"), ++started);
    // The old session is closed and dropped before the store is cleared and the next game starts,
    // so nothing it holds or writes reaches the next case.
    session->Close();
    session.reset();
  }
}

TEST_F(TutorialTest, TheAutomaticMergeRunsOnceAndLeavesLaterWeaponsAlone) {
  StartGame();
  Frames(1);
  // The merge is over by 21.3 s, but the discovery panel still holds the step at 3, the step in
  // which automatic merges happen.
  RunUntil(21.5);
  ASSERT_EQ(minions().LastUnlockedMinion, 1);
  ASSERT_EQ(tutorial().currentStep, 3) << "the discovery panel is still up";
  // Two new weapons while the step waits for the panel to close.
  minions().SpawnMinionExecute(&cell(5), cell(5).gameObject(), 0, 0, false);
  minions().SpawnMinionExecute(&cell(6), cell(6).gameObject(), 0, 0, false);
  // The two new weapons have equal tiers, just what the automatic merge looks for, so only its
  // having run already keeps them apart.
  RunUntil(27);
  for (Minion* m : Weapons()) EXPECT_FALSE(m->DraggingByMagnet);
  EXPECT_NE(WeaponIn(5), nullptr);
  EXPECT_NE(WeaponIn(6), nullptr);
  EXPECT_EQ(WeaponIn(5)->Index, 0);
}

// What a restart does with each stored step, the two seconds after start included.
struct Resume {
  int stored;
  // The step right after the first frame, which must still hold at 2.6 s.
  int stepAfter;
  bool welcome;
  bool panel;
  // True where the restart itself completes the tutorial, not where it was complete already.
  bool finishedReported;
  // Whether the Clicker is active after the first frame.
  bool dropTimer;
  bool interfaceAfterTwoSeconds;
  bool coinsTopped;
};

class TutorialResumeTest : public FirstSessionFixture, public ::testing::WithParamInterface<Resume> {};

TEST_P(TutorialResumeTest, AStoredStepResumesAtItsPoint) {
  const Resume r = GetParam();
  store.SetInt("TutorialStep", r.stored);
  // Two equal weapons in cells 4 and 5, so a stored merge step has a pair to work with and is not
  // skipped.
  StoreBoard({{0, 4}, {0, 5}}, 0, 20);
  StartGame();
  Frames(1);
  EXPECT_EQ(tutorial().currentStep, r.stepAfter);
  EXPECT_EQ(Shown(tutorial().stepsGO[0]), r.welcome);
  EXPECT_EQ(Reported("Tutorial_8_Finished"), r.finishedReported ? 1 : 0);
  EXPECT_EQ(Clicker::Instance()->isActivated, r.dropTimer);
  // The restored weapons produce once as they land, a few coins each.
  if (r.coinsTopped) {
    EXPECT_GE(gm().TotalCoins, 150);
    EXPECT_EQ(UIManager::Instance()->TotalCoinsText->text, Utilities::NiceCurrencyFormat(gm().TotalCoins, 2));
  } else {
    EXPECT_LT(gm().TotalCoins, 150);
  }

  // The coin counter stays hidden at first for every stored step, the finished ones included. By
  // 2.6 s it must show for those that count as finished and stay hidden for the others.
  RunUntil(1.9);
  EXPECT_FALSE(Shown(UIManager::Instance()->TotalCoinsGO));
  RunUntil(2.6);
  EXPECT_EQ(Shown(tutorial().GetComponent<TutorialAnimationPanel>()->AnimationPanel), r.panel);
  EXPECT_EQ(Shown(UIManager::Instance()->TotalCoinsGO), r.interfaceAfterTwoSeconds);
  EXPECT_EQ(Shown(tutorial().TopUI), r.interfaceAfterTwoSeconds);
  EXPECT_EQ(tutorial().currentStep, r.stepAfter) << "nothing moved on by itself within the first seconds";
}

// A stored 1 goes on to the merge hint, and 5 goes back to the panel at 4. From 6 to 8 the rest is
// skipped: the step becomes 9 and the finish is reported. A stored 9 reports nothing, or the event
// would repeat at every start.
INSTANTIATE_TEST_SUITE_P(
    EveryStep, TutorialResumeTest,
    ::testing::Values(
        // stored, after, welcome, panel, finished event, drop timer, interface, 150 coins
        Resume{0, 0, true, false, false, false, false, false}, Resume{1, 3, false, false, false, false, false, false},
        Resume{2, 2, false, false, false, false, false, false}, Resume{3, 3, false, false, false, true, false, false},
        Resume{4, 4, false, true, false, false, false, false}, Resume{5, 4, false, true, false, false, false, false},
        Resume{6, 9, false, false, true, true, true, false}, Resume{7, 9, false, false, true, true, true, false},
        Resume{8, 9, false, false, true, true, true, false}, Resume{9, 9, false, false, false, true, true, false},
        // A step past the last one cannot be read; beside a saved board it counts as finished.
        Resume{10, 9, false, false, false, true, true, false}),
    [](const auto& info) { return "Stored" + std::to_string(info.param.stored); });

TEST_F(TutorialTest, AStepThreeSaveWithAMergedWeaponSkipsToThePanel) {
  store.SetInt("TutorialStep", 3);
  // A tier 1 weapon means that the first merge was made before the game closed. With no pair left,
  // the hint at step 3 could not be followed, so the step moves to 4 about two seconds after the
  // start.
  StoreBoard({{1, 5}}, 1);
  StartGame();
  Frames(1);
  RunUntil(1.9);
  EXPECT_EQ(tutorial().currentStep, 3);
  RunUntil(2.1);
  EXPECT_EQ(tutorial().currentStep, 4);
  EXPECT_EQ(StoredStep(), 4);
  RunUntil(3.2);
  EXPECT_TRUE(Shown(panel().AnimationPanel));
}

TEST_F(TutorialTest, TheShopStepsLeadToTheFirstPurchase) {
  // A stored 2 starts without any tutorial action; the tap-to-drop message leads on from there.
  store.SetInt("TutorialStep", 2);
  // Tier 3 is already unlocked, so merging the two tier 2 weapons later on discovers nothing new.
  StoreBoard({{2, 4}, {2, 5}}, 3, 0);
  StartGame();
  Frames(1);

  tutorial().ShowTapToDropMessageWithDelay();
  EXPECT_EQ(tutorial().currentStep, 5);
  // The message objects are not indexed by step number here: step 5 shows object 4, step 7 shows
  // object 5 and step 8 shows object 6.
  EXPECT_TRUE(Shown(tutorial().stepsGO[4]));
  // A start from step 2 leaves the drop timer off, and the step moves on only when that timer
  // fires, so it is started by hand.
  Clicker::Instance()->StartTimer();
  RunUntil(9);
  EXPECT_EQ(tutorial().currentStep, 6) << "the drop timer fired during the tap-to-drop step";
  EXPECT_EQ(StoredStep(), 6);
  EXPECT_EQ(Reported("Tutorial_5_WaitingBeforeShop"), 1);
  EXPECT_FALSE(Shown(tutorial().stepsGO[4]));
  EXPECT_TRUE(UIManager::Instance()->TotalCoinsGO->activeSelf());

  DragWeapon(4, 5);
  ASSERT_EQ(WeaponIn(5)->Index, 3);
  const double mergedAt = engine::Time::time();
  RunUntil(mergedAt + 4.9);
  EXPECT_EQ(tutorial().currentStep, 6);
  // With the coins at zero, the 655 below is what the message itself gives. The loop stops in the
  // frame where the step changes, before further production can blur the figure.
  gm().AddCoins(-gm().TotalCoins);  // spent, say, on upgrades
  while (tutorial().currentStep == 6 && engine::Time::time() < mergedAt + 6) Frames(1);
  EXPECT_EQ(tutorial().currentStep, 7) << "the shop message five seconds after the merge";
  EXPECT_DOUBLE_EQ(gm().TotalCoins, 655);
  EXPECT_EQ(UIManager::Instance()->TotalCoinsText->text, Utilities::NiceCurrencyFormat(gm().TotalCoins, 2))
      << "the counter shows the coins given";
  EXPECT_TRUE(Shown(tutorial().stepsGO[5]));
  EXPECT_EQ(Reported("Tutorial_6_OpenTheShop"), 1);

  ASSERT_TRUE(Tap(scene().FindDeep("ShopButton")));
  EXPECT_EQ(tutorial().currentStep, 8);
  EXPECT_EQ(StoredStep(), 8);
  EXPECT_FALSE(Shown(tutorial().stepsGO[5]));
  EXPECT_TRUE(Shown(tutorial().stepsGO[6]));
  EXPECT_EQ(Reported("Tutorial_7_UseYourCoins"), 1);

  MinionItem* item = Shop::Instance()->MinionItemsLst.at(0).get();
  ASSERT_FALSE(item->Locked);
  // The item has to be unlocked and affordable with the coins just given, otherwise the tap below
  // could not buy anything and the tutorial could not finish.
  ASSERT_LE(item->price, gm().TotalCoins);
  // Counted before the purchase because crates may already have dropped; the purchase must add
  // exactly one.
  const int crates = CratesOnBoard();
  EXPECT_FALSE(Shown(scene().FindDeep("AchievementsButton")));
  ASSERT_TRUE(Tap(item->BuyBtnGO.get()));
  EXPECT_TRUE(tutorial().IsFinished());
  EXPECT_EQ(StoredStep(), 9);
  EXPECT_EQ(Reported("Tutorial_8_Finished"), 1);
  EXPECT_FALSE(Shown(tutorial().stepsGO[6]));
  EXPECT_EQ(CratesOnBoard(), crates + 1);
  Frames(1);
  EXPECT_TRUE(Shown(scene().FindDeep("AchievementsButton"))) << "a new player meets the cups at once";
}

TEST_F(TutorialTest, TheShopMessageComesOnceForSeveralMerges) {
  store.SetInt("TutorialStep", 2);
  StoreBoard({{2, 4}, {2, 5}, {2, 6}, {2, 7}}, 3, 0);
  StartGame();
  Frames(1);
  Frames(30);
  // The step is set directly to skip the drop timer. Both merges then fall into the step that asks
  // for the shop message, so two requests are under way.
  tutorial().currentStep = static_cast<int32_t>(TutorialStep::WaitingBeforeShop);
  DragWeapon(4, 5);
  DragWeapon(6, 7);
  RunUntil(engine::Time::time() + 5.5);
  ASSERT_EQ(tutorial().currentStep, 7);
  ASSERT_TRUE(Tap(scene().FindDeep("ShopButton")));
  ASSERT_EQ(tutorial().currentStep, 8);
  // Leaves room for a request from the second merge that falls due after the shop was opened; it
  // must not set step 8 back to 7.
  RunUntil(engine::Time::time() + 1);
  EXPECT_EQ(tutorial().currentStep, 8) << "the second request does not take the step back";
  EXPECT_EQ(Reported("Tutorial_6_OpenTheShop"), 1);
}

TEST_F(TutorialTest, TheIdleFingerHintAppearsAfterFiveQuietSecondsAndHidesAtATouch) {
  StartPastTutorial();
  Frames(1);
  FingerHelper& helper = *FingerHelper::Instance();
  RunUntil(4.9);
  EXPECT_FALSE(Shown(helper.FingerGO));
  RunUntil(5.2);
  EXPECT_TRUE(Shown(helper.FingerGO));

  events().PointerDown(0, {360, 40});
  Frames(1);
  events().PointerUp(0, {360, 40});
  Frames(1);
  EXPECT_FALSE(Shown(helper.FingerGO));
  // The touch also restarts the idle count, so the finger needs five more quiet seconds and does
  // not return at once.
  EXPECT_LT(helper.fingerTimer, 0.1f);
  RunUntil(engine::Time::time() + 5.2);
  EXPECT_TRUE(Shown(helper.FingerGO));

  // Progress hides the finger on the next frame, without a touch.
  minions().LastUnlockedMinion = 9;
  Frames(1);
  EXPECT_FALSE(Shown(helper.FingerGO)) << "an experienced player needs no hint";
}

TEST_F(TutorialTest, TheIdleFingerGlidesAcrossTheLowestPairElsePointsAtTheShop) {
  store.SetInt("TutorialStep", 9);
  StoreOpenLockedCells();
  // Tiers 1 and 3 form pairs and tier 2 stands alone, so the lowest pair is tier 1 in cells 5 and
  // 14. Its place in the middle of the list shows that the tier decides, not the order.
  StoreBoard({{3, 0}, {1, 5}, {3, 9}, {1, 14}, {2, 6}}, 3);
  StartGame();
  // Without drops the board keeps exactly these five weapons during the wait.
  Clicker::Instance()->StopTimer();
  FingerHelper& helper = *FingerHelper::Instance();
  // Just after the finger appears, while it is still near the start of its glide; a later look
  // would find it on the way to the twin.
  RunUntil(FingerHelper::kIdleSeconds + 0.05);
  ASSERT_TRUE(Shown(helper.FingerGO));
  auto fingertip = [&] { return engine::CenterOf(helper.FingerGO.get()); };
  auto near = [](engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y) < 80; };
  EXPECT_TRUE(near(fingertip(), engine::CenterOf(cell(5).gameObject()))) << "starts on the lowest pair";
  RunUntil(engine::Time::time() + FingerHelper::kGlideSeconds);
  EXPECT_TRUE(near(fingertip(), engine::CenterOf(cell(14).gameObject()))) << "and ends on its twin";

  // Taking one weapon from each pair leaves tiers 3, 1 and 2 once each.
  for (int c : {9, 14}) engine::Destroy(WeaponIn(c)->gameObject());
  Frames(2);
  EXPECT_TRUE(near(fingertip(), engine::CenterOf(scene().FindDeep("ShopButton")))) << "no pair left";
}

TEST_F(TutorialTest, NoFingerHintDuringTheTutorialOrWithAPanelOpen) {
  StartGame();
  Frames(1);
  FingerHelper& helper = *FingerHelper::Instance();
  // Past the five idle seconds but before the welcome leaves at about 10 s, so the tutorial alone
  // keeps the finger away.
  RunUntil(8);
  EXPECT_FALSE(Shown(helper.FingerGO));

  MarkTutorialFinished();
  Restart();
  Frames(1);
  Shop::Instance()->OnClick_Shop();
  RunUntil(7);
  EXPECT_FALSE(Shown(FingerHelper::Instance()->FingerGO)) << "the shop is open";
}

}  // namespace
