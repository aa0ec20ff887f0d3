/*
 * Plays the pinata event on a started board, from the countdown that brings it, through the taps
 * that break it, to the reward and the spell of double speed that ends it. With the default
 * options the screen opens by itself when the countdown is due. Two derived fixtures set the
 * simple option, under which a head appears first and a video stands between its tap and the
 * event. Begin has to run before the accessors are used, because they look their objects up in the
 * scene. The analytics recorder, the save store and the engine clock are shared by these steps and
 * are what the tests read back.
 */
#include "game/boosters/pinata/pinata.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/time.h"
#include "game/board/state/utilities.h"
#include "game/boosters/pinata/pinata_head_box.h"
#include "game/boosters/pinata/timer.h"
#include "game/boosters/storm/gems_rain.h"
#include "game/monetisation/max_manager.h"
#include "platform/ads/scripted_ad_service.h"
#include "platform/analytics/recording_analytics_service.h"
#include "support/board_fixture.h"

namespace {

class PinataTest : public BoardFixture {
 protected:
  void SetUp() override { platform::AnalyticsService::Use(&analytics); }
  // The board goes down while the recorder is still installed, so whatever it reports on the way
  // out has a live receiver. The pointer is then cleared before the analytics member dies. The
  // time scale is static, so a test ending during double speed would otherwise hand scale 2 to the
  // next one.
  void TearDown() override {
    BoardFixture::TearDown();
    platform::AnalyticsService::Use(nullptr);
    engine::Time::SetTimeScale(1);
  }
  // The save values are written before StartBoard so that the start can find them. Options are a
  // parameter because derived fixtures must change them before the board exists.
  void Begin(GameOptions options = DefaultOptions()) {
    store.SetInt("KeeperSaveExist", 1);
    store.SetInt("LastUnlockedMinion", 5);
    StartBoard(options);
    clicker().StopTimer();
    // The storm shares the interval; its falling coins would catch some of the taps meant here.
    scene().FindObjectOfType<GemsRain::GemsRain>()->SetEnabled(false);
  }
  Pinata::Pinata& pinata() { return *scene().FindObjectOfType<Pinata::Pinata>(); }
  Pinata::Timer& countdown() { return *scene().FindObjectOfType<Pinata::Timer>(); }
  engine::GameObject* Screen() { return scene().Find("Canvas/Panels/PinataParent"); }
  engine::GameObject* Part(const std::string& path) { return Screen()->Find(path); }
  std::string BarText() { return scene().Find("Canvas/Hud/PinataBar/TimerText")->GetComponent<engine::Text>()->text; }
  // Takes a point in game time, not a duration, and may overshoot it by up to one frame.
  void RunUntil(double t) {
    while (engine::Time::time() < t) Frames(1);
  }
  void RunUntilShown() {
    // The cap of 40 * 400 = 16000 frames turns a pinata that does not come into a failed assertion
    // instead of an endless loop.
    for (int i = 0; i < 40 * 400 && !Screen()->activeSelf(); ++i) Frames(1);
    ASSERT_TRUE(Screen()->activeSelf());
  }
  // Unlike Tap, this does not require the target to be active, so it can also be used on a pinata
  // that is already broken.
  void TapPinata() {
    events().Tap(engine::CenterOf(Part("Body/PinataImage")));
    Frames(1);
  }
  void Tap(engine::GameObject* o) {
    ASSERT_TRUE(o->activeInHierarchy()) << o->name();
    events().Tap(engine::CenterOf(o));
    Frames(1);
  }
  // Breaks the pinata and waits until its cards offer the video and the continue control.
  void BreakAndReveal() {
    for (int i = 0; i < 7; ++i) TapPinata();
    Seconds(2.5);
  }
  int Reported(const std::string& name) const {
    return static_cast<int>(
        std::count_if(analytics.events.begin(), analytics.events.end(), [&](const auto& e) { return e.name == name; }));
  }
  platform::RecordingAnalyticsService analytics;
};

TEST_F(PinataTest, ComesAfterThreeMinutesOfGameTimeAndAgainAfterThreeInThisRunAndFourAfterARestart) {
  Begin();
  RunUntil(1);
  // The field still reads 180 after a second while the bar reads 02:59: it holds the whole
  // interval, and the running count is kept in currTimer.
  EXPECT_FLOAT_EQ(countdown().timer, 180);
  EXPECT_EQ(BarText(), "Piñata time 02:59");
  RunUntil(179.9);
  EXPECT_FALSE(Screen()->activeSelf());
  RunUntil(180.1);
  EXPECT_TRUE(Screen()->activeSelf());
  EXPECT_EQ(Reported("PinataOpen1"), 1);

  BreakAndReveal();
  Tap(Part("TapToContinueInvisibleBtn"));
  while (pinata().IsActivated()) Frames(1);
  EXPECT_EQ(store.GetInt("PassedStormsCount", 0), 1);
  // One event has passed, which would make the interval 240, but the value read at the start stays
  // in force until the restart below.
  EXPECT_FLOAT_EQ(countdown().timer, 180) << "the interval is read once per run";
  // Measured from the end of the event, since the next interval starts there and not when the
  // screen opened.
  const double again = engine::Time::time();
  RunUntil(again + 179.8);
  EXPECT_FALSE(Screen()->activeSelf());
  RunUntil(again + 180.3);
  EXPECT_TRUE(Screen()->activeSelf());
  EXPECT_EQ(Reported("PinataOpen2"), 1);

  Restart();
  Frames(40);
  EXPECT_FLOAT_EQ(countdown().timer, 240);
}

TEST_F(PinataTest, SevenTapsBreakItTheSixthShowsTheLastPicture) {
  Begin();
  RunUntilShown();
  // The picture number equals the taps so far, so the third tap shows pinata_3. The seventh has no
  // picture of its own and breaks the pinata instead.
  for (int tap = 1; tap <= 6; ++tap) {
    TapPinata();
    EXPECT_EQ(pinata().pinataImage->sprite, "pinata_" + std::to_string(tap));
    EXPECT_TRUE(pinata().canTap);
  }
  TapPinata();
  EXPECT_FALSE(pinata().canTap);
  EXPECT_TRUE(Part("Explosion")->activeSelf());
  EXPECT_FALSE(Part("Finger")->activeSelf());
  // An eighth tap, which must leave the counter at 7.
  TapPinata();
  EXPECT_EQ(pinata().tapCounter, 7) << "a broken pinata takes no more taps";
  Seconds(2.5);
  EXPECT_EQ(Part("Card1")->GetComponent<engine::Image>()->sprite, "pinata_card_xcoins");
  EXPECT_EQ(Part("Card2")->GetComponent<engine::Image>()->sprite, "pinata_card_x2");
  EXPECT_TRUE(Part("DoublePinataParent")->activeSelf());
}

TEST_F(PinataTest, TheRewardPaysTenXCoinsAndDoubleSpeedForTwentyRealSeconds) {
  Begin();
  RunUntilShown();
  BreakAndReveal();
  // Read after the cards are revealed, so the difference is exactly what continuing pays.
  const double gems = gm().TotalGems;
  Tap(Part("TapToContinueInvisibleBtn"));
  const double shownAt = engine::Time::time();
  EXPECT_DOUBLE_EQ(gm().TotalGems - gems, 10);
  EXPECT_FALSE(Screen()->activeSelf());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2);
  const double realStart = engine::Time::realtimeSinceStartup();
  // Ten real seconds at scale 2 are twenty game seconds. The effect's timer counts real time, so
  // it goes from 20 to 10 and not to 0.
  Seconds(10);
  EXPECT_NEAR(pinata().timer, 10, 0.03) << "real seconds left";
  EXPECT_NEAR(engine::Time::time() - shownAt, 20, 0.1) << "twice as many game seconds";
  EXPECT_EQ(BarText(), "Piñata x2: " + Utilities::FloatToTime(pinata().timer, "00.00"));
  while (pinata().IsActivated()) Frames(1);
  EXPECT_NEAR(engine::Time::realtimeSinceStartup() - realStart, 20, 0.1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(store.GetInt("PassedStormsCount", 0), 1);
  // The coins came when the effect began; its end must not pay them again.
  EXPECT_DOUBLE_EQ(gm().TotalGems - gems, 10);
}

TEST_F(PinataTest, TheVideoDoublesOnceHoweverItsResultIsClosed) {
  Begin();
  RunUntilShown();
  BreakAndReveal();
  const double gems = gm().TotalGems;
  Tap(Part("DoublePinataParent/RewardedVideoButton"));
  Frames(5);
  // The video doubles the ten coins to 20, paid in one sum without a tap on continue.
  EXPECT_DOUBLE_EQ(gm().TotalGems - gems, 20);
  EXPECT_EQ(Reported("Video_DoublePinata"), 1);
  // The after-video close control and the continue paths are all still reachable for a moment.
  Tap(Part("XCoinsIconVideoResult"));
  // Called directly, so both calls arrive whatever the screen still shows. Each has to find the
  // reward already paid.
  pinata().OnClick_TapToContinue();
  pinata().VideoWatched();
  EXPECT_DOUBLE_EQ(gm().TotalGems - gems, 20);
  EXPECT_EQ(Reported("Video_DoublePinata"), 1);
  EXPECT_TRUE(log.Contains("Pinata: the reward of this event is already paid"));
  const double realStart = engine::Time::realtimeSinceStartup();
  while (pinata().IsActivated()) Frames(1);
  // The video doubles the length of the effect as well, from 20 to 40 real seconds.
  EXPECT_NEAR(engine::Time::realtimeSinceStartup() - realStart, 40, 0.2);
  // Leaves time for a second ending, left over from the extra calls, to show up as a count of 2.
  Seconds(5);
  EXPECT_EQ(store.GetInt("PassedStormsCount", 0), 1) << "one storm passed, not two";
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(Screen()->activeSelf());
}

// Starts the board with the simple option already set, so each test begins with the countdown
// running towards a head instead of the screen.
class PinataHeadTest : public PinataTest {
 protected:
  void SetUp() override {
    PinataTest::SetUp();
    GameOptions o = DefaultOptions();
    o.simple = true;
    Begin(o);
  }
  std::vector<Pinata::PinataHeadBox*> Heads() { return scene().FindObjectsOfType<Pinata::PinataHeadBox>(); }
};

TEST_F(PinataHeadTest, AHeadLeftAloneGoesAwayAndTheCountdownStartsAgain) {
  RunUntil(180.2);
  ASSERT_EQ(Heads().size(), 1u);
  EXPECT_FALSE(Screen()->activeSelf());
  Seconds(21);
  EXPECT_TRUE(Heads().empty());
  EXPECT_FALSE(countdown().effectActivated);
  // currTimer counts up from zero. A value under 2 shows that it restarted when the head left; had
  // it restarted when the head appeared, it would be near 21.
  EXPECT_LT(countdown().currTimer, 2);
  Seconds(180);
  EXPECT_EQ(Heads().size(), 1u) << "the next head comes one interval later";
}

TEST_F(PinataHeadTest, ATappedHeadStartsTheEventAfterTheVideo) {
  RunUntil(180.2);
  ASSERT_EQ(Heads().size(), 1u);
  engine::GameObject* head = Heads().front()->gameObject();
  // Checks that the head or one of its children is what a tap at this point reaches, so the tap
  // below cannot land on something covering it.
  engine::GameObject* hit = events().Raycast(engine::CenterOf(head));
  ASSERT_TRUE(hit == head || (hit && hit->IsChildOf(head))) << (hit ? hit->name() : "nothing");
  Tap(head);
  Frames(5);
  EXPECT_TRUE(Screen()->activeSelf());
  EXPECT_TRUE(pinata().canTap);
}

}  // namespace

// Here the test itself reports every step of the ad. SetUp has the service initialized and a
// rewarded video loaded, in that order, so that one is ready when a head is tapped.
class PinataHeadVideoTest : public PinataTest {
 protected:
  void SetUp() override {
    PinataTest::SetUp();
    GameOptions o = DefaultOptions();
    o.simple = true;
    o.ads = platform::AdMode::Scripted;
    store.SetInt(MaxManager::kFirstStartKey, 1);
    Begin(o);
    ads().ReportInitialized();
    Frames(1);
    ads().CompleteLoad(platform::AdFormat::Rewarded, MaxManager::Instance()->rewardedAdUnitId);
    Frames(1);
  }
  platform::ScriptedAdService& ads() {
    // The cast succeeds only because SetUp chose the scripted mode.
    return *dynamic_cast<platform::ScriptedAdService*>(MaxManager::Instance()->mediation.get());
  }
};

TEST_F(PinataHeadVideoTest, AHeadVideoNotWatchedStartsTheCountdownAgain) {
  RunUntil(180.2);
  auto heads = scene().FindObjectsOfType<Pinata::PinataHeadBox>();
  ASSERT_EQ(heads.size(), 1u);
  // The video shows and is closed before its end: no reward comes.
  Tap(heads.front()->gameObject());
  ads().Display(platform::AdFormat::Rewarded, MaxManager::Instance()->rewardedAdUnitId);
  ads().Hide(platform::AdFormat::Rewarded, MaxManager::Instance()->rewardedAdUnitId);
  // The 59 and 61 second checks enclose a wait of about a minute for the reward, during which the
  // countdown stays held.
  Seconds(59);
  EXPECT_TRUE(countdown().effectActivated);
  Seconds(2);
  EXPECT_FALSE(countdown().effectActivated);
  EXPECT_TRUE(log.Contains("Pinata: the head's video was not watched; the countdown starts again"));
  EXPECT_FALSE(Screen()->activeSelf());
}
