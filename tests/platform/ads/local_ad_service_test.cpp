/*
 * Plays the local ad service through the real scene: the tests ask for ads through the managers,
 * tap the panels drawn on the overlay and count what the ticket receiver is paid. Start has to run
 * first, as it picks the ad mode and registers that receiver; a video must then have loaded before
 * it can be shown. Time moves only when a test runs frames or seconds, so countdowns, loads and ad
 * events can be checked at exact points.
 */
#include "platform/ads/local_ad_service.h"

#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/ui/event_system.h"
#include "game/monetisation/ads_fixture.h"

namespace {

class LocalAdServiceTest : public AdsFixture {
 protected:
  // The first-start key and the ad mode are set before the game starts, so that the start already
  // sees them. The receiver is added one frame later and its count begins at zero for each test.
  void Start(platform::AdMode mode) {
    store.SetInt(MaxManager::kFirstStartKey, 1);
    GameOptions options = DefaultOptions();
    options.ads = mode;
    StartPastTutorial(options);
    Frames(1);
    ticket = AddReceiver("Ticket");
    adsManager().SetReceiver(VideoType::Ticket, ticket, &VideoReceiver::OnVideoWatched);
  }
  platform::LocalAdService& local() { return *dynamic_cast<platform::LocalAdService*>(max().mediation.get()); }
  engine::GameObject* Overlay() { return scene().Find("Canvas/Overlay"); }
  // Null when no rewarded video is on screen. Countdown and TapClose use the result unchecked, so
  // call them only while the panel is up.
  engine::GameObject* Panel() { return Overlay()->Find("RewardedAd"); }
  std::string Countdown() { return Panel()->Find("Countdown")->GetComponent<engine::Text>()->text; }
  void TapClose() { events().Tap(engine::CenterOf(Panel()->Find("CloseButton"))); }
  // Frames until the video is ready, at most `seconds`.
  bool WaitForVideo(double seconds) {
    // Readiness is tested before each frame, so a video that is already loaded costs no time. The
    // check after the loop covers the last frame.
    for (double t = 0; t < seconds; t += GameSession::kFrame) {
      if (adsManager().IsVideoAvailable()) return true;
      Frames(1);
    }
    return adsManager().IsVideoAvailable();
  }
  VideoReceiver* ticket = nullptr;
};

TEST_F(LocalAdServiceTest, AVideoWatchedToTheEndPaysOnceTheCountdownHasRunOut) {
  Start(platform::AdMode::Normal);
  EXPECT_FALSE(max().mediation->IsInitialized());
  ASSERT_TRUE(WaitForVideo(5));
  adsManager().ShowRewardedVideo(VideoType::Ticket);
  ASSERT_NE(Panel(), nullptr);
  EXPECT_EQ(Countdown(), "Reward in 5");
  Seconds(2);
  EXPECT_EQ(Countdown(), "Reward in 3");
  // Together with the 2 seconds above this makes 5.1, just past the 5 second countdown, so the
  // result does not hang on the exact frame at which it ends.
  Seconds(3.1);
  EXPECT_EQ(Countdown(), "Reward earned");
  EXPECT_EQ(ticket->watched, 1) << "paid when the countdown ran out";
  TapClose();
  Frames(2);
  EXPECT_EQ(Panel(), nullptr);
  // Closing after the reward must not pay a second time.
  EXPECT_EQ(ticket->watched, 1);
  EXPECT_TRUE(WaitForVideo(3)) << "the next video loads after the close";
}

TEST_F(LocalAdServiceTest, AVideoClosedEarlyAsksOnceAndThenPaysNothing) {
  Start(platform::AdMode::Normal);
  ASSERT_TRUE(WaitForVideo(5));
  adsManager().ShowRewardedVideo(VideoType::Ticket);
  Seconds(4);
  TapClose();
  Frames(1);
  ASSERT_NE(Panel(), nullptr) << "the first close only asks";
  engine::GameObject* prompt = Panel()->Find("ForfeitPrompt");
  ASSERT_TRUE(prompt && prompt->activeSelf());
  EXPECT_EQ(prompt->Find("Window/Text")->GetComponent<engine::Text>()->text, platform::kForfeitText);
  // One second was left when the question appeared. Had the countdown run on during these 3
  // seconds, it would have ended and paid.
  Seconds(3);
  EXPECT_EQ(Countdown(), "Reward in 1") << "the video holds still while it asks";
  events().Tap(engine::CenterOf(prompt->Find("Window/CloseVideo")));
  Seconds(3);
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_EQ(ticket->watched, 0);
}

// The first video is watched for about 2 of its 5 seconds, so its second close ends it unpaid. The
// second video shows that the question is asked afresh for each video: were it not, the first tap
// would close the panel and nothing would be paid.
TEST_F(LocalAdServiceTest, KeepWatchingAfterTheQuestionStillPaysAndTheNextCloseDoesNotAskAgain) {
  Start(platform::AdMode::Normal);
  ASSERT_TRUE(WaitForVideo(5));
  adsManager().ShowRewardedVideo(VideoType::Ticket);
  Seconds(1);
  TapClose();
  Frames(1);
  events().Tap(engine::CenterOf(Panel()->Find("ForfeitPrompt/Window/KeepWatching")));
  Frames(1);
  EXPECT_FALSE(Panel()->Find("ForfeitPrompt")->activeSelf());
  Seconds(1);
  TapClose();  // asked once already: this one closes
  Seconds(1);
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_EQ(ticket->watched, 0);

  ASSERT_TRUE(WaitForVideo(5));
  adsManager().ShowRewardedVideo(VideoType::Ticket);
  Seconds(1);
  TapClose();
  Frames(1);
  events().Tap(engine::CenterOf(Panel()->Find("ForfeitPrompt/Window/KeepWatching")));
  Seconds(5);
  EXPECT_EQ(ticket->watched, 1) << "a video watched on after the question pays";
}

TEST_F(LocalAdServiceTest, ThePanelTakesEveryTouchOfTheGameBeneath) {
  Start(platform::AdMode::Normal);
  ASSERT_TRUE(WaitForVideo(5));
  adsManager().ShowRewardedVideo(VideoType::Ticket);
  engine::GameObject* hit = events().Raycast({360, 900});
  ASSERT_NE(hit, nullptr);
  // The ray may meet the panel itself or one of its children; either way the touch does not reach
  // the game.
  EXPECT_TRUE(hit == Panel() || hit->IsChildOf(Panel()));
}

TEST_F(LocalAdServiceTest, AnInterstitialCanBeClosedOnlyAfterItsCountdown) {
  Start(platform::AdMode::Normal);
  Seconds(3);
  ASSERT_TRUE(max().IsInterstitialReady());
  max().ShowInterstitial();
  engine::GameObject* panel = Overlay()->Find("InterstitialAd");
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->Find("CloseButton")->activeSelf());
  Seconds(local().settings.interstitialSeconds + 0.1);
  ASSERT_TRUE(panel->Find("CloseButton")->activeSelf());
  events().Tap(engine::CenterOf(panel->Find("CloseButton")));
  Frames(1);
  // Looked up again, because the earlier pointer may no longer be valid once the ad has closed.
  EXPECT_EQ(Overlay()->Find("InterstitialAd"), nullptr);
  EXPECT_EQ(ticket->watched, 0);
}

TEST_F(LocalAdServiceTest, InstantVideosPayAtOnceWithoutAPanel) {
  Start(platform::AdMode::Instant);
  ASSERT_TRUE(WaitForVideo(0.1));
  adsManager().ShowRewardedVideo(VideoType::Ticket);
  EXPECT_EQ(Panel(), nullptr);
  // Even an instant video pays on the following frame, not inside the call that shows it.
  Frames(1);
  EXPECT_EQ(ticket->watched, 1);
  EXPECT_TRUE(WaitForVideo(0.1));
}

TEST_F(LocalAdServiceTest, WithoutFillNothingEverLoads) {
  Start(platform::AdMode::None);
  EXPECT_FALSE(WaitForVideo(20));
  EXPECT_FALSE(max().IsInterstitialReady());
  // Asking for a video when none has loaded must neither open a panel nor pay.
  adsManager().ShowRewardedVideo(VideoType::Ticket);
  Frames(5);
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_EQ(ticket->watched, 0);
  EXPECT_TRUE(log.Contains("Banner failed to load: No fill"));
}

TEST_F(LocalAdServiceTest, FlakyLoadsFailAndAreRetriedUntilOneLoads) {
  Start(platform::AdMode::Flaky);
  // A chance of 1 makes loads fail and 0 lets them succeed, which takes the luck out of the flaky
  // mode.
  local().settings.loadFailChance = 1;
  Seconds(10);
  EXPECT_FALSE(adsManager().IsVideoAvailable());
  local().settings.loadFailChance = 0;
  EXPECT_TRUE(WaitForVideo(5));
  // The video is loaded by now, so this covers the other failure: an ad that is ready but cannot
  // be displayed, which pays nothing.
  local().settings.displayFailChance = 1;
  adsManager().ShowRewardedVideo(VideoType::Ticket);
  Frames(2);
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_EQ(ticket->watched, 0);
}

TEST_F(LocalAdServiceTest, TheBannerIsAStripAlongTheBottomThatPaysPerImpression) {
  Start(platform::AdMode::Normal);
  Seconds(11);
  engine::GameObject* banner = Overlay()->Find("BannerAd");
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->activeInHierarchy());
  const engine::Rect rect = banner->transform().WorldRect();
  EXPECT_EQ(rect.y, 0);
  EXPECT_EQ(rect.width, 720);
  // The strip has to stay lower than the height by which the bottom elements are raised, or it
  // would cover them.
  EXPECT_LT(rect.height, AdsManager::kBottomElementsRaisedY);
  EXPECT_EQ(banner->GetComponent<engine::Image>()->color, (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(log.Count("Adrevenue: " + platform::AdInfo{bannerId(), "BANNER", "LocalAds", "", 0.0004}.Description()),
            1u);
  adsManager().HideBanner();
  // Hiding keeps the object in the scene and just makes it inactive.
  EXPECT_FALSE(banner->activeInHierarchy());
}

// Uses the instant mode, where events follow soonest. The list must still be empty when the call
// returns; one frame later it holds the three events in order, with the reward before the hide.
TEST_F(LocalAdServiceTest, EventsNeverArriveInsideTheCallThatCausedThem) {
  Start(platform::AdMode::Instant);
  ASSERT_TRUE(WaitForVideo(0.1));
  std::vector<std::string> seen;
  auto& events = max().mediation->Rewarded;
  events.OnAdDisplayedEvent.Subscribe([&](const std::string&, const platform::AdInfo&) { seen.push_back("shown"); });
  events.OnAdReceivedRewardEvent.Subscribe(
      [&](const std::string&, const platform::AdReward&, const platform::AdInfo&) { seen.push_back("reward"); });
  events.OnAdHiddenEvent.Subscribe([&](const std::string&, const platform::AdInfo&) { seen.push_back("hidden"); });
  max().ShowRewardedVideo();
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(ticket->watched, 0);
  Frames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"shown", "reward", "hidden"}));
}

}  // namespace
