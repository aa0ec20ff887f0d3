/*
 * Checks when closing a panel leads to an interstitial. A close handler shows one if its flag is
 * on and the cooldown has run out, and the cooldown then starts again. The cooldown counts 120 s
 * of game time and is also restarted by a rewarded video. SetUp starts the service and loads an
 * interstitial, so a missing show comes from these rules and not from a missing ad.
 */
#include <functional>
#include <string>

#include "engine/time.h"
#include "game/monetisation/ads_fixture.h"

namespace {

class InterstitialsManagerTest : public AdsFixture {
 protected:
  void SetUp() override {
    StartScripted();
    ads().ReportInitialized();
    Frames(1);
    ads().CompleteLoad(Format::Interstitial, interstitialId());
    Frames(1);
  }
  int shown() { return ads().CallCount("ShowInterstitial " + interstitialId()); }
  // Runs until `seconds` of game time have passed since the scene loaded.
  void RunUntil(double seconds) { Seconds(seconds - engine::Time::timeSinceLevelLoad()); }
};

TEST_F(InterstitialsManagerTest, OnlyAfterTheCooldownOfGameTime) {
  EXPECT_EQ(interstitials().duration, 120);
  RunUntil(119);
  interstitials().OnClick_CloseLevelUpPanel();
  EXPECT_EQ(shown(), 0);
  RunUntil(121);
  interstitials().OnClick_CloseLevelUpPanel();
  EXPECT_EQ(shown(), 1);
  EXPECT_FALSE(interstitials().readyToShow);
  EXPECT_EQ(interstitials().currTimer, 120);
  // The show used up the loaded ad. With a new one ready, the cooldown is what blocks the attempt
  // at 126 s, about 5 s after the show.
  ads().CompleteLoad(Format::Interstitial, interstitialId());
  RunUntil(126);
  interstitials().OnClick_CloseUpgradesPanel();
  EXPECT_EQ(shown(), 1);
}

TEST_F(InterstitialsManagerTest, TheCooldownWaitsWhileTimeIsStopped) {
  engine::Time::SetTimeScale(0);
  // Well over the 120 s duration, but at time scale 0 none of it counts.
  Seconds(200);
  EXPECT_FALSE(interstitials().readyToShow);
  engine::Time::SetTimeScale(1);
  Seconds(121);
  EXPECT_TRUE(interstitials().readyToShow);
}

TEST_F(InterstitialsManagerTest, ARewardedVideoPushesTheEarliestInterstitialBack) {
  RunUntil(110);
  adsManager().ShowRewardedVideo(VideoType::Ticket);
  EarnReward();
  // The video at 110 s restarts the full cooldown, so the earliest show moves from 120 s to about
  // 230 s; 229 and 231 lie on either side.
  RunUntil(229);
  interstitials().OnClick_CloseLevelUpPanel();
  EXPECT_EQ(shown(), 0);
  RunUntil(231);
  interstitials().OnClick_CloseLevelUpPanel();
  EXPECT_EQ(shown(), 1);
}

// Pairs a flag with the close handler it controls as member pointers, so one test body covers all
// triggers; byDefault is the flag's value in a new scene.
struct Trigger {
  const char* name;
  bool InterstitialsManager::*flag;
  void (InterstitialsManager::*close)();
  bool byDefault;
};

class InterstitialTriggerTest : public InterstitialsManagerTest, public ::testing::WithParamInterface<Trigger> {};

TEST_P(InterstitialTriggerTest, ATriggerActsOnlyWhenItsFlagIsOn) {
  const Trigger& t = GetParam();
  EXPECT_EQ(interstitials().*t.flag, t.byDefault);
  // Set directly to skip the 120 s wait, which leaves the flag to decide.
  interstitials().readyToShow = true;
  interstitials().*t.flag = false;
  (interstitials().*t.close)();
  EXPECT_EQ(shown(), 0);
  EXPECT_TRUE(interstitials().readyToShow) << "an ignored trigger keeps the cooldown";
  interstitials().*t.flag = true;
  (interstitials().*t.close)();
  EXPECT_EQ(shown(), 1);
}

INSTANTIATE_TEST_SUITE_P(Triggers, InterstitialTriggerTest,
                         ::testing::Values(Trigger{"LevelUp", &InterstitialsManager::interstitials_level_up,
                                                   &InterstitialsManager::OnClick_CloseLevelUpPanel, true},
                                           Trigger{"Upgrades", &InterstitialsManager::interstitials_upgrade,
                                                   &InterstitialsManager::OnClick_CloseUpgradesPanel, true},
                                           Trigger{"Discovery",
                                                   &InterstitialsManager::interstitials_new_weapon_discovery,
                                                   &InterstitialsManager::OnClick_NewMinionDiscovered, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InterstitialsManagerTest, NoneReadyRequestsOneAndStillUsesTheCooldown) {
  // Undoes the load made in SetUp, so the handler finds nothing to show.
  ads().ready[interstitialId()] = false;
  const std::string load = "LoadInterstitial " + interstitialId();
  const int loads = ads().CallCount(load);
  interstitials().readyToShow = true;
  interstitials().OnClick_ClosePanel();
  EXPECT_EQ(shown(), 0);
  // One request instead of the show, one at once, one 3 s later.
  EXPECT_EQ(ads().CallCount(load), loads + 2);
  Seconds(3.1);
  // About 3 s into the scene, so the manager's own request at 5 s is not part of this count.
  EXPECT_EQ(ads().CallCount(load), loads + 3);
  EXPECT_FALSE(interstitials().readyToShow);
  // The cooldown restarts even though nothing was shown: 120 less the 3.1 s waited is 116.9.
  EXPECT_NEAR(interstitials().currTimer, 120 - 3.1, 0.1);
}

TEST_F(InterstitialsManagerTest, TheFirstInterstitialIsRequestedFiveSecondsIn) {
  const std::string load = "LoadInterstitial " + interstitialId();
  // Already includes the request made when the service started, so only the timed one adds to it.
  const int loads = ads().CallCount(load);
  RunUntil(4.9);
  EXPECT_EQ(ads().CallCount(load), loads);
  RunUntil(5.1);
  EXPECT_EQ(ads().CallCount(load), loads + 1);
}

}  // namespace
