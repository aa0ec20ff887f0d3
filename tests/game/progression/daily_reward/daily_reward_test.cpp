/*
 * Plays the daily reward in a running board scene and checks when it becomes available, what a
 * claim does and how bad stored values are read. A test seeds the store first and starts the board
 * afterwards, since the stored day, wait and best tier take effect at the start. From there it
 * taps buttons or calls the component, and lets time pass by running frames or by jumping the
 * clock. Results are read from the component, its timer, the crates, the store and the log.
 */
#include "game/progression/daily_reward/daily_reward.h"

#include <cstdint>
#include <string>

#include "engine/store/prefs.h"
#include "game/progression/daily_reward/minion_spawner.h"
#include "game/progression/daily_reward/reward.h"
#include "game/progression/daily_reward/timer.h"
#include "support/board_fixture.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

class DailyRewardTest : public BoardFixture {
 protected:
  // A returning player whose best tier is `best`.
  void StartWithBest(int best) {
    store.SetString("TotalCoins", "100");
    store.SetInt("KeeperSaveExist", 1);
    store.SetInt("LastUnlockedMinion", best);
    StartBoard();
    // The clicker drops crates of its own, which would spoil the crate counts. A test that
    // restarts the game has to stop the timer again.
    clicker().StopTimer();
  }
  DailyReward::DailyReward& daily() {
    return *scene().Find("Managers/DailyReward")->GetComponent<DailyReward::DailyReward>();
  }
  DailyReward::Timer& timer() { return *daily().timer; }
  engine::GameObject* Find(const std::string& path) { return scene().Find(path); }
  // Sends the tap through the event system at the object's centre, so the object must be active
  // along with its parents. A failed ASSERT leaves just this helper, and the calling test goes on.
  void TapObject(const std::string& path) {
    engine::GameObject* o = Find(path);
    ASSERT_NE(o, nullptr) << path;
    ASSERT_TRUE(o->activeInHierarchy()) << path;
    events().Tap(engine::CenterOf(o));
    Frames(1);
  }
  void OpenPanel() { TapObject("Canvas/Hud/FeatureButtons/DailyRewardButton"); }
  void Claim() { TapObject("Canvas/Panels/DailyRewardPanel/Window/RewardAvailable/ClaimButton"); }
  int CratesOnBoard() { return static_cast<int>(CratesManager::Instance()->CrateEntries().size()); }
  // Gives the free cells the values 0, 1, 2, 0 and so on, so that no cell is left for a crate to
  // land on.
  void FillBoard() {
    for (int i = 0; i < Map::kCellCount; ++i)
      if (cell(i).IsReallyEmpty()) Place(i % 3, i);
  }
  // Advance moves the time of day without running frames, so a frame must follow before the game's
  // reaction can be read.
  engine::ManualClock& clock() { return *session->manualClock(); }
};

// The checks at 2.8 s and 3.1 s enclose the three-second delay. The day is counted from 0 in the
// store but shown from 1.
TEST_F(DailyRewardTest, APlayerPastTierFiveSeesTheFirstRewardThreeSecondsAfterStart) {
  StartWithBest(6);
  Seconds(2.8);
  EXPECT_FALSE(Find("Canvas/Hud/FeatureButtons/DailyRewardButton")->activeSelf());
  Seconds(0.3);
  EXPECT_TRUE(Find("Canvas/Hud/FeatureButtons/DailyRewardButton")->activeSelf());
  EXPECT_TRUE(daily().isAvailable);
  OpenPanel();
  EXPECT_EQ(daily().currentDayText2->text, "1");
  EXPECT_EQ(daily().rewardMinionNameText->text, "#6");
  EXPECT_EQ(daily().rewardMinionImage->sprite, "weapon_6");
}

// Tier 5 gives no button while tier 6 does; 4 s is well past the moment at which the button would
// show.
TEST_F(DailyRewardTest, ABestTierOfFiveHidesTheButton) {
  StartWithBest(5);
  Seconds(4);
  EXPECT_FALSE(Find("Canvas/Hud/FeatureButtons/DailyRewardButton")->activeSelf());
}

TEST_F(DailyRewardTest, AClaimDropsTheTopTierCrateAndTheNextOneWaitsADay) {
  StartWithBest(8);
  Seconds(3.5);
  OpenPanel();
  Claim();
  Seconds(0.6);
  EXPECT_EQ(CratesOnBoard(), 1);
  EXPECT_EQ(CratesManager::Instance()->CrateEntries()[0].tier, 8);
  EXPECT_EQ(store.GetInt("DailyRewardCurrentDay", -1), 1);
  // The tier is kept under the index of the claimed day, 0, while the current day has already
  // moved on to 1.
  EXPECT_EQ(store.GetInt("DailyRewardMinion0", -1), 8);
  EXPECT_TRUE(store.HasKey("TimeToNextDailyReward"));
  EXPECT_FALSE(store.HasKey("DailyRewardPendingCrate"));

  // A second claim is refused until the wait ends.
  daily().OnClick_Claim();
  // The first crate landed within the same 0.6 s, so a second one would be seen here.
  Seconds(0.6);
  EXPECT_EQ(CratesOnBoard(), 1);
  EXPECT_EQ(store.GetInt("DailyRewardCurrentDay", -1), 1);

  // Less than 5 s of the day remain after this jump, and the next jump of 6 s passes the end.
  clock().Advance(24 * 3600 - 5);
  Frames(1);
  EXPECT_FALSE(daily().isAvailable);
  clock().Advance(6);
  Frames(1);
  EXPECT_TRUE(daily().isAvailable);
  EXPECT_EQ(timer().timer1Text->text, "REWARD");
}

// INT32_MAX has no successor in 32 bits, so the claim leaves the count where it is and still
// starts a new wait.
TEST_F(DailyRewardTest, TheLargestDayCountIsClaimedWithoutWrapping) {
  const DateTime start = DateTime::FromCivil(2026, 6, 1, 12, 0, 0, DateTimeKind::Utc).ToLocalTime();
  store.SetInt("DailyRewardCurrentDay", INT32_MAX);
  // A wait that ended an hour before the start leaves the reward open to claim.
  store.SetString("TimeToNextDailyReward", (start - engine::TimeSpan::FromHours(1)).ToStoredText());
  StartWithBest(8);
  Seconds(3.5);
  ASSERT_TRUE(daily().isAvailable);
  OpenPanel();
  Claim();
  EXPECT_EQ(daily().currentDay, INT32_MAX);
  EXPECT_EQ(store.GetInt("DailyRewardCurrentDay", -1), INT32_MAX);
  EXPECT_TRUE(store.HasKey("TimeToNextDailyReward"));
}

// The remaining time counts in whole hours: 5 h 30 min is 5 and offers the video, 4 h 59 min is 4
// and does not.
TEST_F(DailyRewardTest, TheVideoIsOfferedWhileMoreThanFourWholeHoursRemain) {
  StartWithBest(6);
  Seconds(3.5);
  OpenPanel();
  Claim();
  clock().Advance((24 - 5.5) * 3600);
  Frames(1);
  EXPECT_TRUE(timer().watchVideoBtn->activeSelf());
  clock().Advance(31 * 60);  // 4 h 59 min left
  Frames(1);
  EXPECT_FALSE(timer().watchVideoBtn->activeSelf());
}

TEST_F(DailyRewardTest, TheVideoCutsFourHoursAndStoresTheEndAtOnce) {
  StartWithBest(6);
  Seconds(3.5);
  OpenPanel();
  Claim();
  // Read after the claim, which writes the wait. Comparing two stored ends keeps the result
  // independent of the time that passes during the video.
  const std::string before = store.GetString("TimeToNextDailyReward", "");
  TapObject("Canvas/Panels/DailyRewardPanel/Window/RewardNotAvailable/WatchVideoBtn");
  Seconds(0.5);
  const auto end = DateTime::ParseStoredText(store.GetString("TimeToNextDailyReward", ""));
  ASSERT_TRUE(end.has_value());
  EXPECT_NEAR((*DateTime::ParseStoredText(before) - *end).TotalHours(), 4, 1e-6);
}

TEST_F(DailyRewardTest, AClaimOnAFullBoardWaitsForACellAcrossARestart) {
  StartWithBest(7);
  FillBoard();
  Seconds(3.5);
  OpenPanel();
  Claim();
  Seconds(1);
  EXPECT_EQ(CratesOnBoard(), 0);
  EXPECT_EQ(store.GetInt("DailyRewardPendingCrate", -1), 7);

  Restart();
  clicker().StopTimer();
  Seconds(4);
  EXPECT_EQ(CratesOnBoard(), 0);
  // Removing the weapon and setting the cell's IsEmpty flag are separate steps, and the test does
  // both to free cell 4. The waiting crate then lands within a second and its key is removed.
  engine::Destroy(WeaponIn(4)->gameObject());
  cell(4).IsEmpty = true;
  Seconds(1);
  ASSERT_EQ(CratesOnBoard(), 1);
  EXPECT_EQ(CratesManager::Instance()->CrateEntries()[0].tier, 7);
  EXPECT_FALSE(store.HasKey("DailyRewardPendingCrate"));
}

TEST_F(DailyRewardTest, ClaimedDaysWithoutAStoredWaitMakeTheRewardAvailable) {
  store.SetInt("DailyRewardCurrentDay", 3);
  StartWithBest(9);
  Seconds(3.5);
  EXPECT_TRUE(daily().isAvailable);
  EXPECT_TRUE(log.Contains("The daily reward has no stored wait after day 3; the reward is available"));
}

TEST_F(DailyRewardTest, AStoredWaitBeyondADayIsCutToADay) {
  const DateTime start = DateTime::FromCivil(2026, 6, 1, 12, 0, 0, DateTimeKind::Utc).ToLocalTime();
  store.SetInt("DailyRewardCurrentDay", 1);
  // Kept as text because the log line quotes the stored value exactly.
  const std::string far = (start + engine::TimeSpan::FromDays(3)).ToStoredText();
  store.SetString("TimeToNextDailyReward", far);
  StartWithBest(6);
  Frames(1);
  EXPECT_TRUE(log.Contains("Stored value \"TimeToNextDailyReward\" = \"" + far +
                           "\" ends more than 86400 s from now; read as a wait of 86400 s"));
  EXPECT_EQ(engine::DateTime::ParseStoredText(store.GetString("TimeToNextDailyReward", "")), timer().timeToEnd)
      << "the cut wait is written back";
  // The cut wait has already run for a moment, so it is just under 24 h; the lower bound of 23.9 h
  // leaves six minutes of slack.
  EXPECT_LE(timer().GetTimeToEnd().TotalHours(), 24.0);
  EXPECT_GT(timer().GetTimeToEnd().TotalHours(), 23.9);
}

TEST_F(DailyRewardTest, AnUnreadableStoredWaitMeansNoWait) {
  store.SetInt("DailyRewardCurrentDay", 2);
  store.SetString("TimeToNextDailyReward", "soon");
  StartWithBest(6);
  Seconds(3.5);
  EXPECT_TRUE(daily().isAvailable);
  EXPECT_TRUE(log.Contains("Stored value \"TimeToNextDailyReward\" = \"soon\" is not a moment; read as no wait"));
}

// Days 0 and 1 are claimed, so their tiles show the stored tiers 10 and 12 although the best is
// now 3. Tile 2 is the current day and shows the best tier; tile 3 shows the one after it, 4.
TEST_F(DailyRewardTest, PastTilesKeepTheirTiersAfterTheBestDropsAndTheLastTierHasNoNext) {
  store.SetInt("DailyRewardCurrentDay", 2);
  store.SetInt("DailyRewardMinion0", 10);
  store.SetInt("DailyRewardMinion1", 12);
  store.SetString("TimeToNextDailyReward", "0");
  StartWithBest(3);
  Seconds(3.5);
  daily().RearrangeDaysItems(false);
  const auto& tiles = daily().rewardsLst;
  EXPECT_EQ(tiles[0]->minionImage->sprite, "weapon_10");
  EXPECT_EQ(tiles[1]->minionImage->sprite, "weapon_12");
  EXPECT_FALSE(tiles[1]->question->activeSelf());
  EXPECT_EQ(tiles[2]->minionImage->sprite, "weapon_3");
  EXPECT_TRUE(tiles[2]->question->activeSelf());
  EXPECT_EQ(tiles[3]->minionImage->sprite, "weapon_4");

  // With the best at the last tier there is no next one to show, so a later tile such as tile 6
  // repeats 504.
  minions().LastUnlockedMinion = 504;
  daily().RearrangeDaysItems(true);
  EXPECT_EQ(tiles[2]->minionImage->sprite, "weapon_504");
  EXPECT_EQ(tiles[6]->minionImage->sprite, "weapon_504");
}

}  // namespace
