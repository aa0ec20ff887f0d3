/*
 * Checks how weapon boxes drop, open and deliver, and how the tickets box drops and pays. What a
 * test needs from the past goes into the store before the player starts; then the drop is forced
 * or its timer shortened. A tap leads to the free panel, the golden panel or a video, and closing
 * the message that follows starts a delivery that lands weapons one by one. A delivery pauses
 * while the board is full and resumes when a merge frees a cell. The count towards the next golden
 * box lives in the store, so it carries over a restart.
 */
#include <string>

#include "support/booster_fixture.h"

namespace {

using GameEvents::EventType;
using GameEvents::WeaponBox::WeaponBoxManager;
using GameEvents::WeaponBox::WeaponsBoxSpawner;
using GameEvents::WeaponBox::Golden::GoldenBoxManager;

class WeaponBoxesTest : public BoosterFixture {
 protected:
  // A player at tier index 5 with the given weapons; the drop timer and the other spawners are off
  // so only the weapon boxes fill the board.
  void StartWith(const std::vector<std::pair<int, int>>& weapons = {}, bool usedBefore = true, int held = 0) {
    StoreBoard(weapons, 30, 100);
    // Without this key the first box is the free one, which opens a panel instead of a video. Only
    // the free box tests leave it out.
    if (usedBefore) store.SetInt("WeaponBoxUsedBefore", 1);
    // The tickets box comes only to a player who holds none, so the default of 0 matters to its
    // tests.
    store.SetInt("TicketsCount", held);
    StartPlayer();
    Quiet();
  }
  void Restart() {
    RestartPlayer();
    // The switches sit on live objects and not in the store, so they have to be set again after
    // each start.
    Quiet();
  }
  void Quiet() {
    Clicker::Instance()->StopTimer();
    boxes().activated = false;
    // Tests of the tickets box turn this on again after StartWith.
    One<GameEvents::TwoInOne::TwoInOneBoxSpawner>().featureEnable = false;
  }
  WeaponsBoxSpawner& spawner() { return *WeaponsBoxSpawner::Instance(); }
  WeaponBoxManager& delivery() { return *WeaponBoxManager::Instance(); }
  GoldenBoxManager& golden() { return *GoldenBoxManager::Instance(); }
  GameEvents::GameEvents& events() { return *GameEvents::GameEvents::Instance(); }
  engine::GameObject* Message() { return Features::VideoWatchedEffect::Instance()->panel.get(); }
  std::string MessageText() { return Features::VideoWatchedEffect::Instance()->descriptionText->text; }
  void OpenTicketsBoosters() {
    ASSERT_TRUE(Tap(tickets().ticketsButton.get()));
    ASSERT_TRUE(Tap(Find("TicketsPanel")->Find("Window/UseTicketsButton")));
  }
  // Finds golden boxes too, as they carry the same event type; IsGolden tells them apart.
  GameEvents::GameEventObject* WeaponBoxOnBoard() {
    for (auto* box : BoxesOnBoard())
      if (box->Event()->EventType == EventType::WeaponBox) return box;
    return nullptr;
  }
  // The spawner's due drop, now.
  GameEvents::GameEventObject* DropWeaponBoxNow() {
    // Calls the drop itself instead of waiting for the timer, then gives it three frames. The
    // result is null when the board had no room, and the spawner keeps trying afterwards.
    spawner().FirstDrop();
    Frames(3);
    return WeaponBoxOnBoard();
  }
  int WeaponsOfTier(int tier) {
    int n = 0;
    for (const Minion* m : Weapons())
      if (m->GetCell() && m->Index == tier) ++n;
    return n;
  }
  // Merges two weapons of `tier` by hand, freeing a cell.
  bool MergeOnePair(int tier) {
    // Remembers the first cell that holds the tier and drags it onto the next one. With matches in
    // cells 3 and 7, cell 3 is freed and cell 7 holds the merged weapon. Returns false when fewer
    // than two are found, leaving the board as it was.
    int first = -1;
    for (int i = 0; i < Map::kCellCount; ++i) {
      const Minion* m = WeaponIn(i);
      if (!m || m->Index != tier) continue;
      if (first < 0) {
        first = i;
        continue;
      }
      DragWeapon(first, i);
      return true;
    }
    return false;
  }
  // The third video box, golden, dropped and tapped: its panel is open.
  GameEvents::GameEventObject* OpenGoldenBox() {
    // Two normal boxes are already counted, so the next one is the third and golden. The value has
    // to be stored before the player starts.
    store.SetInt("NormalWeaponsDroppedCount", 2);
    StartWith();
    GameEvents::GameEventObject* box = DropWeaponBoxNow();
    // These are EXPECT checks because an ASSERT returns nothing and so cannot be used in a
    // function that returns a value. Callers check the returned box themselves.
    EXPECT_TRUE(box && box->IsGolden());
    EXPECT_TRUE(box && Tap(box->gameObject()));
    EXPECT_TRUE(Shown(golden().panel));
    return box;
  }
  // Opens the box panel's video and closes the message that follows.
  void WatchAndClose() {
    WatchVideo();
    CloseMessage();
  }
};

struct FreePanelCase {
  const char* name;
  const char* button;
};

class FreeFirstBox : public WeaponBoxesTest, public ::testing::WithParamInterface<FreePanelCase> {};

TEST_P(FreeFirstBox, OpensTheFreePanelWhichGrantsOneDeliveryHoweverItCloses) {
  StartWith({}, false);
  Seconds(3.1);
  EXPECT_TRUE(spawner().timerStarted);
  EXPECT_NEAR(spawner().timer, spawner().FirstDropTime, 0.2);
  // The full first wait has just been checked, so it is cut short here and the spawner drops the
  // box by its own timer.
  spawner().timer = 0.01f;
  Seconds(0.2);
  GameEvents::GameEventObject* box = WeaponBoxOnBoard();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(Reported("FreeWeaponsBoxDrop"), 1);
  ASSERT_TRUE(Tap(box->gameObject()));
  ASSERT_TRUE(Shown(events().panel));
  EXPECT_TRUE(Shown(events().freePart));
  EXPECT_FALSE(Shown(events().videoPart));

  // Runs once with the free button and once with the close button: giving up the panel still
  // grants the delivery.
  ASSERT_TRUE(Tap(events().panel->Find(GetParam().button)));
  EXPECT_FALSE(Shown(events().panel));
  ASSERT_TRUE(Shown(Message()));
  EXPECT_EQ(MessageText(), "+18 NEW WEAPONS DROPPING NOW. cool!");
  events().OnClick_Close();  // a second close grants nothing more
  CloseMessage();
  Seconds(30);
  // 18 weapons were granted but the empty board has 16 cells, so the last two stay due.
  EXPECT_EQ(delivery().spawnedWeaponCounter(), 16) << "one delivery, paused on the full board";
  EXPECT_EQ(Reported("weaponBoxBoosterVideoClicked"), 1);
  // The free box counts as a booster click although no video was watched.
  EXPECT_EQ(Reported("Video_WeaponBox"), 0);
  // The stored key makes the next box an ordinary one, also after a restart.
  EXPECT_EQ(store.GetInt("WeaponBoxUsedBefore", 0), 1);
}

INSTANTIATE_TEST_SUITE_P(Buttons, FreeFirstBox,
                         ::testing::Values(FreePanelCase{"FreeButton", "Window/FreePart/FreeButton"},
                                           FreePanelCase{"CloseButton", "Window/CloseButton"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeaponBoxesTest, DeliveryDropsEighteenOneEveryPointFourSecondsAndWaitsOnAFullBoard) {
  StartWith();
  delivery().ShowEffect();
  CloseMessage();
  // The first weapon lands at about 1.25 s and the others follow 0.4 s apart. Five more steps
  // reach 3.3 s, when the sixth has landed at 3.25 s. The sixteenth is due at about 7.25 s, well
  // within the 8 s after that.
  Seconds(1.3);
  EXPECT_EQ(WeaponsOnBoard(), 1) << "the first weapon lands a second and a quarter in";
  Seconds(0.4 * 5);
  EXPECT_EQ(WeaponsOnBoard(), 6);
  Seconds(8);
  EXPECT_EQ(WeaponsOnBoard(), Map::kCellCount);
  EXPECT_EQ(delivery().spawnedWeaponCounter(), Map::kCellCount);
  EXPECT_EQ(WeaponsOfTier(0) + WeaponsOfTier(1), Map::kCellCount)
      << "the better-boxes tier, or one above when the skip-a-tier roll wins";
  Seconds(5);
  EXPECT_EQ(delivery().spawnedWeaponCounter(), Map::kCellCount) << "paused";

  // A merge turns two tier 0 weapons into one of a higher tier and so frees one cell. 16 weapons
  // less 3, plus the 2 still due, leave 15.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(MergeOnePair(0));
  Seconds(3);
  EXPECT_EQ(delivery().spawnedWeaponCounter(), 18);
  EXPECT_FALSE(delivery().delivery().Running());
  EXPECT_EQ(WeaponsOnBoard(), Map::kCellCount - 1) << "three merges freed three cells, two were refilled";
}

TEST_F(WeaponBoxesTest, ASecondDeliveryAddsItsWeaponsToThoseStillDue) {
  // Four tickets pay for both purchases, and the test ends with none left.
  StartWith({}, true, 4);
  OpenTicketsBoosters();
  ASSERT_TRUE(Tap(Find("SpentTicketsPanel")->Find("Window/WeaponBoxRow/BuyButton")));
  CloseMessage();
  // By 2.2 s weapons have landed at about 1.25, 1.65 and 2.05 s, so the first delivery is well
  // under way but far from done.
  Seconds(2.2);
  const int placed = delivery().spawnedWeaponCounter();
  ASSERT_GE(placed, 3);
  OpenTicketsBoosters();
  ASSERT_TRUE(Tap(Find("SpentTicketsPanel")->Find("Window/WeaponBoxRow/BuyButton")));
  CloseMessage();
  // The counter runs on across both deliveries. With 3 landed, 33 of the 36 are still due.
  EXPECT_EQ(delivery().delivery().due(), 36 - delivery().spawnedWeaponCounter());
  EXPECT_EQ(tickets().GetTicketsCount(), 0);
}

struct GoldenRhythmCase {
  const char* name;
  bool featureEnable;
  std::vector<bool> golden;
};

class GoldenRhythm : public WeaponBoxesTest, public ::testing::WithParamInterface<GoldenRhythmCase> {};

TEST_P(GoldenRhythm, EveryThirdVideoBoxIsGoldenAcrossRestarts) {
  const GoldenRhythmCase c = GetParam();
  StartWith();
  for (size_t i = 0; i < c.golden.size(); ++i) {
    // Set in each round because the restart at the end of the last one brought a new manager.
    golden().FeatureEnable = c.featureEnable;
    GameEvents::GameEventObject* box = DropWeaponBoxNow();
    ASSERT_NE(box, nullptr) << i;
    EXPECT_EQ(box->IsGolden(), c.golden[i]) << i;
    const auto* slider = box->GetComponent<GameEvents::DestroyBoxSlider>();
    // A golden box stays 60 s, a normal one as long as the general box timer says.
    EXPECT_FLOAT_EQ(slider->total(), c.golden[i] ? 60 : events().DestroyBoxTimer);
    // The stored count goes 1, 2, 0, 1: the golden box resets it. With the feature off the key is
    // never written, so the default of -1 comes back.
    EXPECT_EQ(store.GetInt("NormalWeaponsDroppedCount", -1), c.featureEnable ? static_cast<int>((i + 1) % 3) : -1);
    // The box is taken away before the restart, so the next round looks only at its own drop.
    box->RemoveObject();
    Restart();
  }
  // Drops are reported under this name only while the golden feature is off.
  EXPECT_EQ(Reported("WeaponBoxDrop"), c.featureEnable ? 0 : static_cast<int>(c.golden.size()));
}

INSTANTIATE_TEST_SUITE_P(Rhythm, GoldenRhythm,
                         ::testing::Values(GoldenRhythmCase{"NormalNormalGolden", true, {false, false, true, false}},
                                           GoldenRhythmCase{"NeverGoldenWhenOff", false, {false, false, false}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeaponBoxesTest, GoldenBoxTakesTwoVideosAndDeliversThreeTiersUp) {
  store.SetInt("NormalWeaponsDroppedCount", 2);
  StartWith();
  GameEvents::GameEventObject* box = DropWeaponBoxNow();
  ASSERT_TRUE(box && box->IsGolden());
  ASSERT_TRUE(Tap(box->gameObject()));
  ASSERT_TRUE(Shown(golden().panel));
  EXPECT_EQ(golden().watchedVideosCounterText->text, "0/2");
  EXPECT_EQ(golden().descriptionText->text,
            "OPEN THIS WEAPON BOX TO GET INSTANT <color=#FCC62E>+18 EPIC</color> WEAPONS!");
  EXPECT_EQ(golden().weaponImage->sprite, "weapon_" + std::to_string(golden().GetMinionIndex()));
  ASSERT_TRUE(Tap(golden().panel->Find("Window/WatchButton")));
  WatchVideo();
  EXPECT_EQ(golden().watchedVideosCounterText->text, "1/2");
  // Closing after one video keeps the box and its count, so the second tap starts at 1/2. Closing
  // before any video removes the box instead.
  ASSERT_TRUE(Tap(golden().panel->Find("Window/CloseButton")));
  ASSERT_EQ(WeaponBoxOnBoard(), box) << "after one video the box stays";

  ASSERT_TRUE(Tap(box->gameObject()));
  EXPECT_EQ(golden().watchedVideosCounterText->text, "1/2");
  ASSERT_TRUE(Tap(golden().panel->Find("Window/WatchButton")));
  WatchVideo();
  EXPECT_FALSE(Shown(golden().panel));
  EXPECT_EQ(MessageText(), "+18 NEW EPIC WEAPONS DROPPING NOW. cool!");
  CloseMessage();
  EXPECT_EQ(WeaponBoxOnBoard(), nullptr);
  Seconds(4);
  // Golden weapons are three tiers above a normal delivery, so a delivery tier of 0 gives tier 3.
  const int tier = WeaponBoxManager::DeliveryTier() + 3;
  EXPECT_EQ(golden().GetMinionIndex(), tier);
  EXPECT_GE(WeaponsOfTier(tier), 5);
  // Each of the two videos is reported, but the delivery starts only once.
  EXPECT_EQ(Reported("Video_GoldenWeapons"), 2);
  EXPECT_EQ(Reported("GoldenWeaponsStarted"), 1);
}

// However the two videos of a golden box come within its 60 s, the box delivers.
struct TwoGoldenVideosCase {
  const char* name;
  bool closeBetween;     // the panel is closed after the first video and the box tapped again
  double secondAt;       // seconds after the drop when the second video is asked for
  bool videoLoadsLater;  // no video is ready right after the first; it loads just before the second
};

class TwoGoldenVideos : public WeaponBoxesTest, public ::testing::WithParamInterface<TwoGoldenVideosCase> {};

TEST_P(TwoGoldenVideos, AlwaysDeliver) {
  const TwoGoldenVideosCase c = GetParam();
  GameEvents::GameEventObject* box = OpenGoldenBox();
  ASSERT_NE(box, nullptr);
  // Taken with the box just dropped and opened, as the start of its 60 s.
  const double dropped = engine::Time::time();
  ASSERT_TRUE(Tap(golden().panel->Find("Window/WatchButton")));
  // The argument says whether another video is ready straight afterwards. When it is not,
  // LoadVideo below supplies one after the wait.
  WatchVideo(!c.videoLoadsLater);
  if (c.closeBetween) ASSERT_TRUE(Tap(golden().panel->Find("Window/CloseButton")));
  // Waits only for what is left until the chosen moment: if 3 s have passed since the drop, a case
  // of 58 waits another 55. That lands 2 s before the box would run out.
  Seconds(c.secondAt - (engine::Time::time() - dropped));
  if (c.videoLoadsLater) LoadVideo();
  if (c.closeBetween) ASSERT_TRUE(Tap(box->gameObject()));
  // The panel has to be open on both routes, either because it was never closed or because the box
  // was tapped again.
  ASSERT_TRUE(Shown(golden().panel));
  ASSERT_EQ(golden().watchedVideosCounterText->text, "1/2");
  ASSERT_TRUE(Tap(golden().panel->Find("Window/WatchButton")));
  WatchVideo();
  ASSERT_EQ(MessageText(), "+18 NEW EPIC WEAPONS DROPPING NOW. cool!");
  CloseMessage();
  Seconds(4);
  EXPECT_GE(WeaponsOfTier(golden().GetMinionIndex()), 5);
  EXPECT_EQ(Reported("GoldenWeaponsStarted"), 1);
}

INSTANTIATE_TEST_SUITE_P(Timings, TwoGoldenVideos,
                         ::testing::Values(TwoGoldenVideosCase{"BackToBack", false, 1, false},
                                           TwoGoldenVideosCase{"ClosedAndTappedAgainLate", true, 58, false},
                                           TwoGoldenVideosCase{"PanelWaitsForTheNextVideo", false, 40, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeaponBoxesTest, AGoldenBoxRunningOutClosesItsPanel) {
  ASSERT_NE(OpenGoldenBox(), nullptr);
  ASSERT_TRUE(Tap(golden().panel->Find("Window/WatchButton")));
  WatchVideo();
  ASSERT_TRUE(Shown(golden().panel));
  // One second past the golden box's 60 s. The single video already watched is lost with the box,
  // and the counter goes back to 0.
  Seconds(61);
  EXPECT_EQ(WeaponBoxOnBoard(), nullptr);
  EXPECT_FALSE(Shown(golden().panel)) << "no panel for a box that is gone";
  EXPECT_EQ(golden().watchedVideosCounter, 0);
  EXPECT_EQ(Reported("GoldenWeaponsStarted"), 0);
}

TEST_F(WeaponBoxesTest, ClosingTheGoldenPanelBeforeAnyVideoRemovesTheBox) {
  store.SetInt("NormalWeaponsDroppedCount", 2);
  StartWith();
  GameEvents::GameEventObject* box = DropWeaponBoxNow();
  ASSERT_TRUE(Tap(box->gameObject()));
  ASSERT_TRUE(Tap(golden().panel->Find("Window/CloseButton")));
  EXPECT_EQ(WeaponBoxOnBoard(), nullptr);
  EXPECT_TRUE(spawner().timerStarted);
  // Removing the box by hand starts a full new wait, just as a box that runs out does.
  EXPECT_NEAR(spawner().timer, spawner().Frequency, 0.1);
}

TEST_F(WeaponBoxesTest, APrestigeStopsBothDeliveries) {
  StartWith();
  delivery().ShowEffect();
  CloseMessage();
  golden().ShowEffect();
  CloseMessage();
  Seconds(2);
  // One call on the normal delivery has to stop the golden one too; the test never stops that one
  // itself.
  delivery().StopSpawning();
  Seconds(0.5);  // a weapon already on its way still lands
  const int normal = delivery().spawnedWeaponCounter();
  const int gold = golden().spawnedWeaponCounter();
  const int onBoard = WeaponsOnBoard();
  // At one weapon every 0.4 s, a delivery still running would land about a dozen more in this
  // time.
  Seconds(5);
  EXPECT_EQ(WeaponsOnBoard(), onBoard);
  EXPECT_EQ(delivery().spawnedWeaponCounter(), normal);
  EXPECT_EQ(golden().spawnedWeaponCounter(), gold);
  EXPECT_FALSE(delivery().delivery().Running());
  EXPECT_FALSE(golden().delivery().Running());
}

TEST_F(WeaponBoxesTest, ADueWeaponBoxOnAFullBoardWaitsAndKeepsTrying) {
  std::vector<std::pair<int, int>> full;
  // Cells 0 and 1 hold tier 2 and the rest hold tiers 12 to 25, all different. The only possible
  // merge is therefore 0 onto 1, which frees cell 0.
  for (int i = 0; i < Map::kCellCount; ++i) full.push_back({i < 2 ? 2 : i + 10, i});
  StartWith(full);
  Seconds(3.1);            // past the spawner's start
  cell(9).IsEmpty = true;  // says free, holds a weapon
  ASSERT_EQ(WeaponsOnBoard(), Map::kCellCount);
  EXPECT_EQ(DropWeaponBoxNow(), nullptr);
  Seconds(6);
  EXPECT_EQ(WeaponBoxOnBoard(), nullptr);
  // The drop has to go by the weapon in the cell and not by the flag alone, or the box would land
  // on top of it.
  EXPECT_NE(WeaponIn(9), nullptr);
  DragWeapon(0, 1);
  // Long enough for at least one more try after the merge.
  Seconds(2.5);
  GameEvents::GameEventObject* box = WeaponBoxOnBoard();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->ParentCell(), &cell(0));

  Seconds(events().DestroyBoxTimer + 1);
  EXPECT_EQ(WeaponBoxOnBoard(), nullptr);
  EXPECT_TRUE(spawner().timerStarted) << "expiry restarts the spawner";
  // The box left during the last wait, so the new timer has already lost about a second; the
  // tolerance covers the exact moment of the drop.
  EXPECT_NEAR(spawner().timer, spawner().Frequency - 1, 1);
}

TEST_F(WeaponBoxesTest, TicketsBoxDropsForAPlayerWithoutTicketsAndItsVideoPaysTwo) {
  StartWith();
  auto& twoInOne = One<GameEvents::TwoInOne::TwoInOneBoxSpawner>();
  twoInOne.featureEnable = true;
  Seconds(3.1);
  EXPECT_TRUE(log.Contains("start timer"));
  // Nothing 89 s after the spawner's start and a box 2 s later put the wait at about 90 s.
  Seconds(89);
  EXPECT_TRUE(BoxesOnBoard().empty());
  Seconds(2);
  ASSERT_EQ(BoxesOnBoard().size(), 1u);
  GameEvents::GameEventObject* box = BoxesOnBoard()[0];
  EXPECT_EQ(box->Event()->EventType, EventType::TicketsBox);
  EXPECT_EQ(box->GetComponent<GameEvents::DestroyBoxSlider>(), nullptr) << "no lifetime bar";
  EXPECT_TRUE(log.Contains("drop box"));

  ASSERT_TRUE(Tap(box->gameObject()));
  // This box has no panel of its own: the tap asks for the video at once.
  EXPECT_EQ(AdsManager::Instance()->currVideoType, VideoType::TwoInOne);
  WatchVideo();
  EXPECT_EQ(MessageText(), "+2 TICKETS FOR YOU! Nice!");
  CloseMessage();
  Seconds(1.2);
  EXPECT_EQ(tickets().GetTicketsCount(), 2);
  EXPECT_EQ(store.GetInt("TicketsCount", -1), 2);
  // The spawner is running again, so the empty board below comes from the tickets held and not
  // from a stopped timer. The 95 s are longer than one full wait.
  EXPECT_TRUE(twoInOne.activated);

  // A player holding tickets gets no tickets box.
  Seconds(95);
  EXPECT_TRUE(BoxesOnBoard().empty());
}

}  // namespace

namespace {

struct AfterGoldenVideoCase {
  const char* name;
  bool nextVideoReady;
  const char* sprite;
};

class ButtonsAfterGoldenVideo : public WeaponBoxesTest, public ::testing::WithParamInterface<AfterGoldenVideoCase> {};

TEST_P(ButtonsAfterGoldenVideo, LookAvailableOnlyWhenAVideoIsReady) {
  store.SetInt("NormalWeaponsDroppedCount", 2);
  StartWith();
  auto& buttons = *Ads::VideoButtonsState::Instance();
  engine::GameObject* watch = golden().panel->Find("Window/WatchButton");
  // Puts the golden panel's button under the shared button state, with one sprite for available
  // and one for not, so both the ad layer and the panel act on it.
  buttons.Buttons.push_back({watch->GetComponent<engine::Image>(),
                             {},
                             watch->GetComponent<engine::Button>(),
                             {},
                             "button_green",
                             "button_gray"});
  GameEvents::GameEventObject* box = DropWeaponBoxNow();
  ASSERT_TRUE(box && box->IsGolden());
  ASSERT_TRUE(Tap(box->gameObject()));
  ASSERT_TRUE(Tap(watch));
  WatchVideo();
  buttons.OnVideoWatched();  // the ad layer greys the buttons after a video
  // WatchVideo leaves a next video ready by default, so only the case without one has to take it
  // away.
  if (!GetParam().nextVideoReady) ads().ready[MaxManager::Instance()->rewardedAdUnitId] = false;
  // Gives the golden panel time to set its button again after the greying: green and clickable
  // with a video ready, grey and dead without.
  Seconds(1.2);
  EXPECT_EQ(watch->GetComponent<engine::Image>()->sprite, GetParam().sprite);
  EXPECT_EQ(watch->GetComponent<engine::Button>()->interactable, GetParam().nextVideoReady);
}

INSTANTIATE_TEST_SUITE_P(Videos, ButtonsAfterGoldenVideo,
                         ::testing::Values(AfterGoldenVideoCase{"NextVideoReady", true, "button_green"},
                                           AfterGoldenVideoCase{"NoVideoReady", false, "button_gray"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

TEST_F(WeaponBoxesTest, ADueTicketsBoxWaitsForRoomInsteadOfStopping) {
  std::vector<std::pair<int, int>> full;
  for (int i = 0; i < Map::kCellCount; ++i) full.push_back({i < 2 ? 2 : i + 10, i});
  StartWith(full);
  auto& twoInOne = One<GameEvents::TwoInOne::TwoInOneBoxSpawner>();
  twoInOne.featureEnable = true;
  Seconds(3.1);
  ASSERT_EQ(WeaponsOnBoard(), Map::kCellCount);
  cell(9).IsEmpty = true;  // says free, holds a weapon
  // Cuts the long wait short, so the drop falls due at once and is then refused for nearly 10 s.
  twoInOne.timer = 0.1f;
  Seconds(10);
  EXPECT_TRUE(BoxesOnBoard().empty());
  EXPECT_TRUE(twoInOne.allowedDropBox) << "the drop is still due";
  EXPECT_NE(WeaponIn(9), nullptr);
  DragWeapon(0, 1);
  Seconds(3);
  ASSERT_EQ(BoxesOnBoard().size(), 1u);
  EXPECT_EQ(BoxesOnBoard()[0]->Event()->EventType, EventType::TicketsBox);
  // The box takes the cell freed by the merge and leaves the wrongly flagged cell 9 alone.
  EXPECT_EQ(BoxesOnBoard()[0]->ParentCell(), &cell(0));
}

}  // namespace
