/*
 * Checks how a rewarded video pays the feature that asked for it. A request stores its purpose in
 * the ads manager, the scripted service reports the reward, and the manager then calls the
 * receiver registered for that purpose. Tests start with one loaded video, and showing it uses it
 * up, so another must be loaded before the next show. Receivers just count their callbacks, which
 * also reveals payments to the wrong one.
 */
#include <array>
#include <vector>

#include "engine/engine.h"
#include "game/config/simple_version.h"
#include "game/monetisation/ads_fixture.h"
#include "game/monetisation/video_type.h"

namespace {

class AdsManagerTest : public AdsFixture {
 protected:
  void SetUp() override { StartWithVideoReady(); }

  // One receiver per purpose, each on its own object.
  std::array<VideoReceiver*, kVideoTypeCount> ReceiverForEveryPurpose() {
    // Indexed by the numeric value of the purpose, so a test can find a receiver by casting its
    // VideoType.
    std::array<VideoReceiver*, kVideoTypeCount> receivers{};
    for (int i = 0; i < kVideoTypeCount; ++i) {
      const auto vt = static_cast<VideoType>(i);
      receivers[i] = AddReceiver(std::string(VideoTypeName(vt)));
      adsManager().SetReceiver(vt, receivers[i], &VideoReceiver::OnVideoWatched);
    }
    return receivers;
  }

  // Needs a loaded video on entry and leaves a new one loaded, so calls can follow one another.
  void Watch(VideoType vt) {
    adsManager().ShowRewardedVideo(vt);
    EarnReward();
    LoadVideo();
  }
};

std::vector<int> WatchedCounts(const std::array<VideoReceiver*, kVideoTypeCount>& receivers) {
  std::vector<int> counts;
  for (const VideoReceiver* r : receivers) counts.push_back(r->watched);
  return counts;
}

TEST_F(AdsManagerTest, EveryPurposeIsPaidToItsOwnReceiverOnce) {
  // With the simplified variant on, the PrestigeBoost reward goes to a separate receiver and its
  // count here would stay 0.
  Configuration::SimpleVersion::Instance()->Enabled = false;
  auto receivers = ReceiverForEveryPurpose();
  for (int i = 0; i < kVideoTypeCount; ++i) {
    const auto vt = static_cast<VideoType>(i);
    Watch(vt);
    // The whole row is compared, so a double or misdirected payment shows as well: after i = 2 the
    // counts must be 1, 1, 1 and then zeros.
    std::vector<int> expected(kVideoTypeCount, 0);
    for (int j = 0; j <= i; ++j) expected[j] = 1;
    EXPECT_EQ(WatchedCounts(receivers), expected) << VideoTypeName(vt);
  }
}

TEST_F(AdsManagerTest, TheFourPurposesWithoutARouteInTheTableAreRoutedToo) {
  for (VideoType vt : {VideoType::MysteryBox, VideoType::GetMinionFromShop, VideoType::PickABoxMinigame,
                       VideoType::ReduceDailyTimer}) {
    // A new receiver per purpose starts from 0, so 1 means this video alone paid it.
    VideoReceiver* receiver = AddReceiver("Receiver");
    adsManager().SetReceiver(vt, receiver, &VideoReceiver::OnVideoWatched);
    Watch(vt);
    EXPECT_EQ(receiver->watched, 1) << VideoTypeName(vt);
  }
}

TEST_F(AdsManagerTest, TheLastRequestedPurposeTakesTheReward) {
  auto receivers = ReceiverForEveryPurpose();
  adsManager().ShowRewardedVideo(VideoType::Ticket);
  // The first request has used up the loaded video, so this one replaces the stored purpose
  // without a second show. The single reward then belongs to LevelUp.
  adsManager().ShowRewardedVideo(VideoType::LevelUp);
  EarnReward();
  EXPECT_EQ(receivers[static_cast<int>(VideoType::LevelUp)]->watched, 1);
  EXPECT_EQ(receivers[static_cast<int>(VideoType::Ticket)]->watched, 0);
  EXPECT_EQ(adsManager().currVideoType, VideoType::LevelUp) << "the purpose is never reset";
}

TEST_F(AdsManagerTest, NothingIsPaidWithoutTheServiceReportingTheReward) {
  VideoReceiver* receiver = AddReceiver("Ticket");
  adsManager().SetReceiver(VideoType::Ticket, receiver, &VideoReceiver::OnVideoWatched);
  adsManager().ShowRewardedVideo(VideoType::Ticket);
  // Display followed by Hide without Reward stands for a video closed early; hiding alone must not
  // pay.
  ads().Display(Format::Rewarded, rewardedId());
  ads().Hide(Format::Rewarded, rewardedId());  // closed early
  Frames(5);
  adsManager().ShowRewardedVideo(VideoType::Ticket);
  ads().FailDisplay(Format::Rewarded, rewardedId());
  Frames(5);
  EXPECT_EQ(receiver->watched, 0);
}

TEST_F(AdsManagerTest, AskingForAVideoShowsTheReadyOneOrRequestsOne) {
  adsManager().ShowRewardedVideo(VideoType::Ticket);
  EXPECT_EQ(ads().CallCount("ShowRewardedAd " + rewardedId()), 1);
  EXPECT_FALSE(adsManager().IsVideoAvailable());
  // Counted after the first show, so the difference below is the load that the second request
  // makes in place of a show.
  const int loads = ads().CallCount("LoadRewardedAd " + rewardedId());
  adsManager().ShowRewardedVideo(VideoType::Ticket);
  EXPECT_EQ(ads().CallCount("ShowRewardedAd " + rewardedId()), 1);
  EXPECT_EQ(ads().CallCount("LoadRewardedAd " + rewardedId()), loads + 1);
}

TEST_F(AdsManagerTest, AnAbsentReceiverGetsNothingButTheCommonStepsRun) {
  VideoReceiver* cells = AddReceiver("UnlockCellForVideo");
  adsManager().SetUnlockCellForVideo(cells);
  VideoReceiver* ticket = AddReceiver("Ticket");
  adsManager().SetReceiver(VideoType::Ticket, ticket, &VideoReceiver::OnVideoWatched);
  // The registration stays in the manager while its receiver goes away; the frame lets the
  // destruction finish before the reward arrives.
  engine::Destroy(ticket->gameObject());
  Frames(1);
  // Both values differ from those of a fresh cooldown, so the checks below prove that the reward
  // reset them even with no receiver left.
  interstitials().currTimer = 3;
  interstitials().readyToShow = true;

  Watch(VideoType::Ticket);

  EXPECT_TRUE(log.Contains("Nothing in the scene receives the reward of a Ticket video"));
  EXPECT_EQ(cells->anyWatched, 1);
  EXPECT_FALSE(interstitials().readyToShow);
  // Watch runs two frames, so the timer may already be a little below the full duration.
  EXPECT_GT(interstitials().currTimer, interstitials().duration - 1);
}

TEST_F(AdsManagerTest, LockedCellsArePaidByTheirOwnVideoAndCountEveryOther) {
  VideoReceiver* cells = AddReceiver("UnlockCellForVideo");
  adsManager().SetUnlockCellForVideo(cells);
  Watch(VideoType::UnlockCell);
  EXPECT_EQ(cells->watched, 1);
  // The cell's own video pays through OnVideoWatched and is left out of the count of other videos,
  // which goes through OnAnyVideoWatched.
  EXPECT_EQ(cells->anyWatched, 0);
  Watch(VideoType::Ticket);
  Watch(VideoType::LevelUp);
  EXPECT_EQ(cells->watched, 1);
  EXPECT_EQ(cells->anyWatched, 2);
}

TEST_F(AdsManagerTest, ThePrestigeVideoFollowsTheVariantAtTheMomentOfTheReward) {
  VideoReceiver* gold = AddReceiver("GoldPrestige");
  VideoReceiver* upgrade = AddReceiver("UpgradePrestige");
  adsManager().SetReceiver(VideoType::PrestigeBoost, gold, &VideoReceiver::OnVideoWatched);
  adsManager().SetSimpleVersionPrestigeReceiver(upgrade, &VideoReceiver::OnVideoWatched);
  auto* variant = Configuration::SimpleVersion::Instance();

  variant->Enabled = false;
  adsManager().ShowRewardedVideo(VideoType::PrestigeBoost);
  // Switched between request and reward: the receiver is picked when the reward arrives, so the
  // simplified version's receiver is paid although the request was made in the regular one.
  variant->Enabled = true;
  EarnReward();
  EXPECT_EQ(upgrade->watched, 1);
  EXPECT_EQ(gold->watched, 0);

  // EarnReward leaves no video loaded, and Watch needs one.
  LoadVideo();
  variant->Enabled = false;
  Watch(VideoType::PrestigeBoost);
  EXPECT_EQ(gold->watched, 1);
  EXPECT_EQ(upgrade->watched, 1);
}

TEST_F(AdsManagerTest, TheSuperUpgradeIsPaidToTheRowThatAskedLast) {
  VideoReceiver* first = AddReceiver("Row1");
  VideoReceiver* second = AddReceiver("Row2");
  adsManager().ShowRewardedVideoForSuperUpgrade(first);
  adsManager().ShowRewardedVideoForSuperUpgrade(second);
  // The row travels with the request and is kept in one field, so the second row replaces the
  // first before the reward comes.
  EXPECT_EQ(adsManager().upgrade.get(), second);
  EarnReward();
  EXPECT_EQ(first->watched, 0);
  EXPECT_EQ(second->watched, 1);
  EXPECT_EQ(adsManager().currVideoType, VideoType::SuperUpgrade);
}

TEST_F(AdsManagerTest, EveryRewardedVideoRestartsTheInterstitialCooldown) {
  Seconds(30);
  interstitials().readyToShow = true;
  Watch(VideoType::Ticket);
  EXPECT_FALSE(interstitials().readyToShow);
  // After 30 s the timer would stand near 90 of 120, so a value this close to the duration can
  // only come from a restart.
  EXPECT_GT(interstitials().currTimer, interstitials().duration - 0.2f);
}

TEST(VideoTypeTest, TheTwentySevenPurposesInOrder) {
  EXPECT_EQ(VideoTypeName(VideoType::DoubleCoinsProduction), "DoubleCoinsProduction");
  EXPECT_EQ(static_cast<int>(VideoType::UnlockCell), 21);
  EXPECT_EQ(VideoTypeName(VideoType::ProfitUpgradeForAds), "ProfitUpgradeForAds");
  EXPECT_EQ(static_cast<int>(VideoType::ProfitUpgradeForAds), kVideoTypeCount - 1);
  // The value one past the last purpose gets an empty name, so loops must stop below
  // kVideoTypeCount.
  EXPECT_EQ(VideoTypeName(static_cast<VideoType>(kVideoTypeCount)), "");
}

}  // namespace
