/*
 * Checks the two things that keep a cell out of play: covers that rewarded videos remove, and
 * boxes that a tap removes. The first fixture runs the game on a scripted ad service, where the
 * test itself reports loading, display, reward and closing, so a video takes a few frames and its
 * outcome is certain. Counts live in the store, which outlasts a restart. Both halves also check
 * that a freed cell wakes a drop timer that had stopped on a full board.
 */
#include <array>
#include <string>

#include "game/board/locks/remove_box_and_make_cell_empty_on_click.h"
#include "game/board/locks/unlock_cell_for_video.h"
#include "game/monetisation/ads_manager.h"
#include "game/monetisation/max_manager.h"
#include "game/monetisation/video_watched_effect.h"
#include "game/ui/ui_kit.h"
#include "platform/ads/scripted_ad_service.h"
#include "support/first_session_fixture.h"

namespace {

// The lockable cells are the last four of the sixteen. Tests number them as fields 0 to 3, so
// field 2 is cell 14.
constexpr int kFirstLockable = 12;

class LockedCellsTest : public FirstSessionFixture {
 protected:
  // A player past the tutorial on the scripted ad service, a video ready to play.
  void StartLocked(GameOptions options = DefaultOptions()) {
    // Written before the start, because the game runs on what the store holds when it comes up.
    store.SetInt(MaxManager::kFirstStartKey, 1);
    options.ads = platform::AdMode::Scripted;
    StartPastTutorial(options);
    ReadyAds();
  }
  // Closes the game as a player would and starts it again on the same store.
  void RestartLocked(GameOptions options = DefaultOptions()) {
    // The options are a fresh copy, so scripted mode has to be chosen again; ads() relies on it.
    options.ads = platform::AdMode::Scripted;
    Restart(options);
    ReadyAds();
  }
  void ReadyAds() {
    // Initialization is reported before a video is loaded, with frames between the steps so that
    // the game can react to one before the next arrives.
    Frames(1);
    ads().ReportInitialized();
    Frames(1);
    LoadVideo();
  }
  void LoadVideo() {
    // Completes the load for the unit id the manager itself uses; a rewarded video can be shown
    // only once one has loaded.
    ads().CompleteLoad(platform::AdFormat::Rewarded, MaxManager::Instance()->rewardedAdUnitId);
    Frames(1);
  }
  // The player sits through a video to its end; the next one loads.
  void WatchVideo() {
    const std::string& id = MaxManager::Instance()->rewardedAdUnitId;
    // Needs a video already requested by a button or by ShowRewardedVideo. The callbacks follow
    // the order of a real viewing: displayed, rewarded, closed. Loading the next video at the end
    // lets tests call this in a loop.
    ads().Display(platform::AdFormat::Rewarded, id);
    ads().Reward(id);
    ads().Hide(platform::AdFormat::Rewarded, id);
    Frames(2);
    LoadVideo();
  }
  // A video for some other reward: it counts for the locked cells too.
  void WatchOtherVideo() {
    // Asks for a ticket video, so any change in the locks comes from counting videos in general
    // and not from a request made at a cover.
    AdsManager::Instance()->ShowRewardedVideo(VideoType::Ticket);
    WatchVideo();
  }
  platform::ScriptedAdService& ads() {
    // Holds only in a game started with AdMode::Scripted; with another service the cast would give
    // null.
    return *dynamic_cast<platform::ScriptedAdService*>(MaxManager::Instance()->mediation.get());
  }
  UnlockCellForVideo& locks() { return *map().GetComponent<UnlockCellForVideo>(); }
  engine::GameObject* Cover(int field) { return locks().lockedCells[field].get(); }
  bool Covered(int field) {
    engine::GameObject* cover = Cover(field);
    // A cover counts only while it exists and hangs under its own cell, so one that was destroyed
    // and one that was moved away both read as gone.
    return cover && cover->parent() == cell(kFirstLockable + field).gameObject();
  }
  std::string CountText(int field) { return locks().videosText[field]->text; }
  void CloseMessage() {
    Seconds(0.6);
    Tap(Features::VideoWatchedEffect::Instance()->panel->Find("Window/CloseButton"));
  }
};

TEST_F(LockedCellsTest, FourCellsStartLockedUnderTheirCovers) {
  StartLocked();
  for (int field = 0; field < 4; ++field) {
    Cell& c = cell(kFirstLockable + field);
    EXPECT_TRUE(Covered(field)) << field;
    EXPECT_FALSE(c.IsEmpty) << field;
    // The stored flag and the look at the cell's contents must agree, since either one reading
    // empty would offer the cell to a drop.
    EXPECT_FALSE(c.IsReallyEmpty()) << field;
    EXPECT_TRUE(Shown(locks().lockedCells[field]));
    EXPECT_EQ(Cover(field)->GetSiblingIndex(), Cell::kContentPosition);
    EXPECT_EQ(Cover(field)->GetComponent<engine::Image>()->sprite, "cell_locked");
  }
  EXPECT_EQ(CountText(0), "0/1");
  EXPECT_EQ(CountText(3), "0/10");
  // Sixteen cells less the four covered ones.
  EXPECT_EQ(map().GetFreeCellsCount(), 12);
  Seconds(5);
  for (int field = 0; field < 4; ++field) EXPECT_FALSE(cell(kFirstLockable + field).IsEmpty) << "the repair keeps it";
}

TEST_F(LockedCellsTest, EveryVideoCountsAndTheCellsOpenAtOneTwoFiveAndTen) {
  StartLocked();
  // After n videos, which covers are gone.
  const std::array<std::array<bool, 4>, 11> open = {{{false, false, false, false},
                                                     {true, false, false, false},
                                                     {true, true, false, false},
                                                     {true, true, false, false},
                                                     {true, true, false, false},
                                                     {true, true, true, false},
                                                     {true, true, true, false},
                                                     {true, true, true, false},
                                                     {true, true, true, false},
                                                     {true, true, true, false},
                                                     {true, true, true, true}}};
  // The row number is the number of videos watched; row 0 only keeps the two equal. At video 5,
  // for example, field 2 opens and field 3 stays covered until row 10.
  for (int videos = 1; videos <= 10; ++videos) {
    WatchOtherVideo();
    for (int field = 0; field < 4; ++field) {
      EXPECT_EQ(locks().IsOpen(field), open[videos][field]) << videos << " videos, cell " << field;
      EXPECT_EQ(Covered(field), !open[videos][field]) << videos << " videos, cell " << field;
      EXPECT_EQ(cell(kFirstLockable + field).IsEmpty, open[videos][field]) << videos << " videos, cell " << field;
    }
  }
  // Each count stops at its cell's own need, so ten videos leave 1, 2, 5 and 10. The default of -1
  // would show a key that was never written.
  EXPECT_EQ(store.GetInt("LockedCell_0_Videos", -1), 1) << "an open cell counts no further";
  EXPECT_EQ(store.GetInt("LockedCell_1_Videos", -1), 2);
  EXPECT_EQ(store.GetInt("LockedCell_2_Videos", -1), 5);
  EXPECT_EQ(store.GetInt("LockedCell_3_Videos", -1), 10);
}

TEST_F(LockedCellsTest, OneVideoOpensTheFirstAndCountsForTheOthers) {
  StartLocked();
  WatchOtherVideo();
  EXPECT_TRUE(locks().IsOpen(0));
  // The same video is added to each closed cell's count, not spent on the one it opened.
  EXPECT_EQ(CountText(1), "1/2");
  EXPECT_EQ(CountText(2), "1/5");
  EXPECT_EQ(CountText(3), "1/10");
  EXPECT_EQ(store.GetInt("LockedCell_2_Videos", -1), 1);
}

TEST_F(LockedCellsTest, TheWatchButtonOnACoverPlaysAVideoAndAnnouncesTheCount) {
  StartLocked();
  ASSERT_TRUE(Tap(Cover(1)->Find("WatchButton")));
  EXPECT_EQ(AdsManager::Instance()->currVideoType, VideoType::UnlockCell);
  // The manager remembers which cover was tapped, which decides whose count the message shows.
  EXPECT_EQ(locks().fieldNumber, 1);
  WatchVideo();
  EXPECT_EQ(Reported("Video_RewardedShownCell"), 1);
  // Although cover 1 was tapped, field 0 needs just one video and opens, while field 1 stands at 1
  // of 2.
  EXPECT_TRUE(locks().IsOpen(0));
  EXPECT_FALSE(locks().IsOpen(1));
  auto& message = *Features::VideoWatchedEffect::Instance();
  EXPECT_TRUE(Shown(message.panel));
  EXPECT_EQ(message.descriptionText->text, "SUCCESS\n1/2");
  EXPECT_EQ(message.icon->sprite, locks().rewardSprite);
  // The video is both a cell video and a video watched; adding it on both grounds would give 2 and
  // open the cell too early.
  EXPECT_EQ(store.GetInt("LockedCell_1_Videos", -1), 1) << "counted once, not twice";
  // The message is closed first so that the second tap can reach the cover.
  CloseMessage();

  ASSERT_TRUE(Tap(Cover(1)->Find("WatchButton")));
  WatchVideo();
  EXPECT_TRUE(locks().IsOpen(1));
  EXPECT_EQ(message.descriptionText->text, "SUCCESS\n2/2");
}

TEST_F(LockedCellsTest, AnOpenedCellHoldingAWeaponStaysOccupiedAtLaterVideos) {
  StartLocked();
  WatchOtherVideo();
  Frames(1);
  Cell& opened = cell(kFirstLockable);
  ASSERT_TRUE(opened.IsReallyEmpty());
  // Placed directly, so the cell is known to hold a tier 4 weapon without waiting for the drop
  // timer.
  minions().SpawnMinionExecute(&opened, opened.gameObject(), 4, 0, false);
  Frames(30);
  ASSERT_NE(WeaponIn(kFirstLockable), nullptr);
  // Nine more make ten, which passes the needs of 2, 5 and 10, so three other cells open while
  // this one is occupied.
  for (int i = 0; i < 9; ++i) WatchOtherVideo();
  EXPECT_FALSE(opened.IsEmpty) << "opening the others does not free it again";
  EXPECT_EQ(WeaponIn(kFirstLockable)->Index, 4);
}

TEST_F(LockedCellsTest, OpenedCellsStayOpenAfterARestartWithWhatTheyHold) {
  StartLocked();
  for (int i = 0; i < 2; ++i) WatchOtherVideo();
  Frames(1);
  Cell& opened = cell(kFirstLockable + 1);
  minions().SpawnMinionExecute(&opened, opened.gameObject(), 6, 0, false);
  // Leaves time for the weapon to land and be saved; the restart rebuilds the board from the store
  // alone.
  Seconds(4);

  RestartLocked();
  Seconds(2);
  EXPECT_TRUE(locks().IsOpen(0));
  EXPECT_TRUE(locks().IsOpen(1));
  EXPECT_FALSE(locks().IsOpen(2));
  EXPECT_FALSE(Covered(0));
  EXPECT_FALSE(Covered(1));
  EXPECT_TRUE(Covered(2));
  EXPECT_EQ(CountText(2), "2/5");
  // The opened state has to be known when the board is restored, or the weapon's cell would still
  // count as locked.
  ASSERT_NE(WeaponIn(kFirstLockable + 1), nullptr) << "the weapon saved in the opened cell comes back";
  EXPECT_EQ(WeaponIn(kFirstLockable + 1)->Index, 6);
  EXPECT_TRUE(cell(kFirstLockable).IsEmpty);

  // The stored count is 2, so three more videos make the 5 that field 2 needs.
  WatchOtherVideo();
  WatchOtherVideo();
  WatchOtherVideo();
  EXPECT_TRUE(locks().IsOpen(2)) << "the count goes on from where it was";
}

TEST_F(LockedCellsTest, ACountOfFiftyOpensAtStartWhateverTheNeed) {
  // Well above the need of 10. The count belongs to field 3 alone, so field 0 stays locked.
  store.SetInt("LockedCell_3_Videos", 50);
  StartLocked();
  EXPECT_TRUE(locks().IsOpen(3));
  EXPECT_FALSE(locks().IsOpen(0));
}

TEST_F(LockedCellsTest, ABadStoredCountIsIgnored) {
  // One value is negative and the other is not a number; both must read as a count of zero.
  store.SetInt("LockedCell_0_Videos", -4);
  store.SetString("LockedCell_1_Videos", "many");
  StartLocked();
  EXPECT_FALSE(locks().IsOpen(0));
  EXPECT_FALSE(locks().IsOpen(1));
  EXPECT_EQ(CountText(0), "0/1");
  // One video is enough, which shows the count began at 0; from -4 it would have reached only -3.
  WatchOtherVideo();
  EXPECT_TRUE(locks().IsOpen(0));
}

TEST_F(LockedCellsTest, OnATabletTheLastLockableCellNeverOpens) {
  GameOptions options = DefaultOptions();
  options.tablet = true;
  StartLocked(options);
  // Two more than the largest need, so field 3 stays shut because of the tablet and not for want
  // of videos.
  for (int i = 0; i < 12; ++i) WatchOtherVideo();
  EXPECT_TRUE(locks().IsOpen(0));
  EXPECT_TRUE(locks().IsOpen(1));
  EXPECT_TRUE(locks().IsOpen(2));
  EXPECT_FALSE(locks().IsOpen(3));
  EXPECT_FALSE(cell(15).IsEmpty);
  // The count still climbs to its need and stops there, even though the cell does not open.
  EXPECT_EQ(store.GetInt("LockedCell_3_Videos", -1), 10);

  // The stored 10 would meet the need on a phone, so the start has to apply the tablet rule again.
  RestartLocked(options);
  EXPECT_FALSE(locks().IsOpen(3)) << "not at start either";
  EXPECT_FALSE(cell(15).IsEmpty);
}

TEST_F(LockedCellsTest, NothingLandsInALockedCell) {
  StartLocked();
  // The pick is random, so it is repeated; a null result means no cell is free and is allowed.
  for (int i = 0; i < 40; ++i) {
    if (Cell* free = map().GetRndFreeCellTransform()) {
      EXPECT_LT(free->CellIndex, kFirstLockable);
    }
  }
  Clicker::Instance()->StartTimer();
  // Twelve open cells at 7.9 s a drop fill in about 95 s, so 120 s is ample.
  Seconds(120);
  for (int field = 0; field < 4; ++field) EXPECT_TRUE(Covered(field));
  EXPECT_FALSE(map().IsFreeCellAvailable()) << "the open cells filled up";
}

TEST_F(LockedCellsTest, ACellOpenedByAVideoRestartsTheStoppedDropTimer) {
  StartLocked();
  Clicker& clicker = *Clicker::Instance();
  clicker.StartTimer();
  Seconds(120);
  ASSERT_FALSE(map().IsFreeCellAvailable());
  ASSERT_FALSE(clicker.isActivated) << "the board is full, so the timer stopped";

  WatchOtherVideo();
  ASSERT_TRUE(locks().IsOpen(0));
  EXPECT_TRUE(clicker.isActivated);
  // The tolerance covers the few frames WatchVideo runs after the reward has restarted the
  // countdown.
  EXPECT_NEAR(clicker.currTimer, clicker.destinationSeconds, 0.1) << "a full interval from the opening";
  Seconds(clicker.destinationSeconds + 1.5);
  EXPECT_NE(cell(kFirstLockable).Item(), nullptr) << "the next drop lands in the opened cell";
  // One video opened only field 0, so a single drop fills the board again.
  EXPECT_FALSE(map().IsFreeCellAvailable());
}

TEST_F(LockedCellsTest, TheSimpleVersionShowsItsCoversOnceTheTutorialIsOver) {
  GameOptions options = DefaultOptions();
  // Started without StartLocked, which would skip the tutorial whose end this test waits for.
  options.simple = true;
  options.ads = platform::AdMode::Scripted;
  StartGame(options);
  Frames(1);
  for (int field = 0; field < 4; ++field) {
    EXPECT_FALSE(Cover(field)->activeSelf());
    EXPECT_FALSE(cell(kFirstLockable + field).IsEmpty) << "locked all the same";
  }
  // No frames run after this call, so the covers must be switched on within it.
  tutorial().AnimationWasWatched();
  for (int field = 0; field < 4; ++field) EXPECT_TRUE(Cover(field)->activeSelf());
}

class RemovableBoxTest : public FirstSessionFixture {
 protected:
  void SetUp() override {
    FirstSessionFixture::SetUp();
    // Has to come before the start, when the locks read their counts. With all cells open, the box
    // is the only thing that can block one.
    StoreOpenLockedCells();
    StartPastTutorial();
    Frames(2);
  }
  // A box that landed on a cell and can be tapped away.
  engine::GameObject* DropBox(int cellIndex) {
    Cell& c = cell(cellIndex);
    engine::GameObject* box =
        ui::ImageNode(c.gameObject(), "RemovableBox", "box_removable", ui::kCenter, {0, 0}, {120, 120});
    // Placed where a cell keeps its contents, the same position the covers take.
    box->SetSiblingIndex(Cell::kContentPosition);
    box->AddComponent<engine::Button>();
    box->AddComponent<RemoveBoxAndMakeCellEmptyOnClick>();
    // Adding a child by hand does not clear the flag; without this line a drop could choose the
    // cell under the box.
    c.IsEmpty = false;
    Frames(1);
    return box;
  }
};

TEST_F(RemovableBoxTest, ATappedBoxFreesItsCellAndRestartsAStoppedDropTimer) {
  // The box first: every cell is taken before a second-weapon roll could pick the box's cell.
  engine::Ref<engine::GameObject> box = DropBox(15);
  for (int i = 0; i < Map::kCellCount - 1; ++i)
    minions().SpawnMinionExecute(&cell(i), cell(i).gameObject(), 0, 0, false);
  Frames(30);
  ASSERT_FALSE(map().IsFreeCellAvailable());
  Clicker& clicker = *Clicker::Instance();
  clicker.StartTimer();
  // Longer than one 7.9 s interval, so the timer runs out, finds no free cell and stops.
  Seconds(8.5);
  ASSERT_FALSE(clicker.isActivated) << "the board was full, so the timer stopped";

  ASSERT_TRUE(Tap(box.get()));
  EXPECT_TRUE(cell(15).IsEmpty);
  EXPECT_TRUE(clicker.isActivated);
  EXPECT_NEAR(clicker.currTimer, clicker.destinationSeconds, 0.1) << "a full interval from the tap";
  EXPECT_FALSE(box) << "the box is gone";
  EXPECT_TRUE(cell(15).IsReallyEmpty());

  Seconds(8.5);
  ASSERT_NE(WeaponIn(15), nullptr) << "the next drop lands in the freed cell";
}

TEST_F(RemovableBoxTest, ARunningDropTimerKeepsItsCountdown) {
  engine::Ref<engine::GameObject> box = DropBox(3);
  Clicker& clicker = *Clicker::Instance();
  clicker.StartTimer();
  Seconds(3);
  const float left = clicker.currTimer;
  // Sent straight to the event system with no frame before the comparison, so the countdown must
  // be unchanged and needs no tolerance.
  events().Tap(engine::CenterOf(box.get()));
  EXPECT_FLOAT_EQ(clicker.currTimer, left);
  // The box is gone by the next frame, so its reference is checked only after one has run.
  Frames(1);
  EXPECT_FALSE(box);
  EXPECT_TRUE(cell(3).IsEmpty);
}

}  // namespace
