/*
 * Checks the timed doubling of coin production: its texts, its analytics names, and the end moment
 * that videos and extensions push forward. The tests drive it through the panel's buttons or by
 * direct calls, and move the manual clock to make time pass without playing it. The end is held in
 * memory and as text in the store, and the two are compared after videos, restarts and repairs. A
 * video is capped at two hours ahead, while an extension adds its ten minutes on top.
 */
#include "game/boosters/double_production/double_coins_production.h"

#include <gtest/gtest.h>

#include <string>

#include "game/board/save/stored_moment.h"
#include "game/board/state/game_math.h"
#include "game/boosters/ticket_boosters/extend_bonus_for_video.h"
#include "support/progression_fixture.h"

namespace {

using engine::TimeSpan;

// A restarted session's clock begins at this moment too: an end stored 125 minutes after it still
// reads as 125 minutes left after a restart.
engine::DateTime Start() { return engine::DateTime::FromCivil(2026, 6, 1, 12, 0, 0, engine::DateTimeKind::Utc); }

class DoubleProductionTest : public ProgressionFixture {
 protected:
  void StartDouble() {
    StartPlaying();
    Seconds(TutorialManager::kActivateTopDelay + 0.1);  // the top of the screen shows
  }
  DoubleCoinsProduction& x2() { return *DoubleCoinsProduction::Instance(); }
  engine::DateTime Now() const { return engine::Clock::Current().Now(); }
  // Counted from the manual clock, so it shrinks when the clock is advanced, even if no frame
  // runs.
  TimeSpan Left() { return x2().timeToEffectEnd - Now(); }
  // Whole minutes left, the way the timer reads them.
  double MinutesLeft() { return Left().TotalMinutes(); }
  void WatchFromPanel() {
    ASSERT_TRUE(Tap(scene().FindDeep("DoubleCoinsProductionButton")->Find("Button")));
    ASSERT_TRUE(x2().PanelShown());
    ASSERT_TRUE(Tap(x2().DoubleProductionHUD->Find("Window/WatchButton")));
    WatchVideo();
  }
  // Empty when the stored text cannot be read as a moment, so tests check it before they
  // dereference it.
  std::optional<engine::DateTime> StoredEnd() { return ReadStoredMoment(DoubleCoinsProduction::kEndKey).value; }
  // The stored text is in local time, hence the conversion before it is written.
  void StoreEnd(engine::DateTime utc) {
    store.SetString(DoubleCoinsProduction::kEndKey, utc.ToLocalTime().ToStoredText());
  }
};

TEST_F(DoubleProductionTest, TimeFormatWritesMinutesHoursAndTruncatedFractions) {
  // Below an hour the text is in minutes. Above it the fraction is cut after two digits, not
  // rounded: 100 / 60 = 1.666 gives 1.66 and 61 / 60 = 1.016 gives 1.01. Trailing zeros go, so 90
  // gives 1.5.
  const std::pair<int, const char*> cases[] = {{10, "10 MINUTES"}, {45, "45 MINUTES"},  {60, "1 HOUR"},
                                               {120, "2 HOURS"},   {61, "1.01 HOURS"},  {90, "1.5 HOURS"},
                                               {75, "1.25 HOURS"}, {100, "1.66 HOURS"}, {150, "2.5 HOURS"}};
  for (const auto& [minutes, text] : cases) EXPECT_EQ(DoubleCoinsProduction::TimeFormat(minutes), text) << minutes;
}

TEST_F(DoubleProductionTest, TheAnalyticsNameCarriesTheTenMinuteBucket) {
  // Minutes go up to the next full ten, so 10 stays in 10m and 10.5 falls in 20m. The bucket stops
  // at 120m, and zero or less adds no bucket.
  const std::pair<double, const char*> cases[] = {{9.5, "10m"},    {10, "10m"},   {10.5, "20m"}, {110, "110m"},
                                                  {110.5, "120m"}, {600, "120m"}, {0, ""},       {-3, ""}};
  for (const auto& [minutes, bucket] : cases)
    EXPECT_EQ(DoubleCoinsProduction::HoursCountEventName(minutes), std::string("Video_DoubleCoinsProduction") + bucket)
        << minutes;
}

TEST_F(DoubleProductionTest, AVideoDoublesProductionForTenMinutesAndASecondOneAddsTen) {
  StoreBoard({{5, 0}}, 5);
  StartDouble();
  ASSERT_TRUE(Tap(scene().FindDeep("DoubleCoinsProductionButton")->Find("Button")));
  EXPECT_EQ(x2().Description->text, "<color=#ffa500ff>X2 COINS PRODUCTION</color> FOR 10 MINUTES");
  ASSERT_TRUE(Tap(x2().DoubleProductionHUD->Find("Window/WatchButton")));
  WatchVideo();
  EXPECT_TRUE(x2().IsActivated());
  EXPECT_NEAR(MinutesLeft(), 10, 0.01);
  ASSERT_TRUE(StoredEnd());
  EXPECT_EQ(*StoredEnd(), x2().timeToEffectEnd);
  EXPECT_EQ(Reported("Video_DoubleCoinsProduction10m"), 1);
  // Lets the weapon take up the doubled rate. It also brings the time left just under ten minutes,
  // which the timer text cuts to 9 whole minutes.
  Seconds(2.1);
  EXPECT_DOUBLE_EQ(WeaponIn(0)->produceCoins, 2 * GameMath::GetCoinsAmountMinionProduce(5));
  EXPECT_EQ(x2().BoostText->text, "0h:09m");

  // The moment of the video is worked back from the end, because frames have run since. The clock
  // then lands 180 s after it: 7 minutes are left, and the second video makes 17.
  const engine::DateTime watched = x2().timeToEffectEnd - TimeSpan::FromMinutes(10);
  session->manualClock()->Advance(180 - (Now() - watched).TotalSeconds());
  x2().VideoWatchedCallback();
  EXPECT_EQ(Left(), TimeSpan::FromMinutes(17));
}

TEST_F(DoubleProductionTest, TheEndIsNeverPushedPastTwoHoursAhead) {
  StartDouble();
  struct Case {
    int perVideo;
    double leftMinutes;
  };
  for (const Case c : {Case{60, 70}, Case{120, 5}, Case{3000, 1}}) {
    // Length per video plus time left passes 120 minutes in each case: 60 + 70, 120 + 5 and 3000 +
    // 1.
    x2().SetX2BoostLength(c.perVideo);
    // Makes sure that an effect is running, so that the video adds to the time left, which the
    // next line then sets to the case's value.
    x2().ExtendBonus();
    x2().timeToEffectEnd = Now() + TimeSpan::FromMinutes(c.leftMinutes);
    x2().VideoWatchedCallback();
    EXPECT_EQ(Left(), TimeSpan::FromHours(2)) << c.perVideo << " min per video, " << c.leftMinutes << " left";
  }
}

TEST_F(DoubleProductionTest, TheEffectEndsOnTheWallClockAndTheButtonBouncesUntilTheNextVideo) {
  StartDouble();
  WatchFromPanel();
  EXPECT_FALSE(x2().IsInvoking("StartBounceEffect"));
  // One second more than the ten minutes the video gave.
  session->manualClock()->Advance(601);
  Frames(2);
  EXPECT_FALSE(x2().IsActivated());
  EXPECT_EQ(x2().BoostText->text, "00:00");
  // The bounce does not start at the end itself but is invoked with a delay, which these 5.1 s
  // outlast.
  Seconds(5.1);
  EXPECT_TRUE(Shown(x2().ButtonShine));
  EXPECT_EQ(x2().ButtonAnimator->triggerCount("Start"), 1);
  x2().VideoWatchedCallback();
  EXPECT_FALSE(Shown(x2().ButtonShine));
  EXPECT_FALSE(x2().IsInvoking("StartBounceEffect"));
}

TEST_F(DoubleProductionTest, AnExtensionOfAnEndedEffectStartsTenMinutesFromNow) {
  StartDouble();
  x2().VideoWatchedCallback();
  // The effect ended 50 minutes ago. Ten minutes added to that old end would still lie in the
  // past, so the extension has to count from now.
  session->manualClock()->Advance(3600);
  Frames(1);
  ASSERT_FALSE(x2().IsActivated());
  ASSERT_TRUE(x2().IsInvoking("StartBounceEffect"));
  x2().ExtendBonus();
  EXPECT_TRUE(x2().IsActivated());
  EXPECT_EQ(Left(), TimeSpan::FromMinutes(10));
  EXPECT_FALSE(x2().IsInvoking("StartBounceEffect"));
  x2().ExtendBonus();
  EXPECT_EQ(Left(), TimeSpan::FromMinutes(20)) << "a running effect gains ten minutes, uncapped";
}

TEST_F(DoubleProductionTest, TheEffectRunsOnWhileTheGameIsClosed) {
  StartDouble();
  WatchFromPanel();
  const engine::DateTime end = x2().timeToEffectEnd;
  struct Case {
    double closedMinutes;
    bool running;
  };
  for (const Case c : {Case{6, true}, Case{11, false}}) {
    // The old session must be gone before the next starts, so that the end can come from the store
    // alone.
    session->Close();
    session.reset();
    StartGame(DefaultOptions());
    // Set to an absolute moment, so the second case is 11 minutes after the start and not 11 after
    // the first case. With a ten-minute effect, 6 leaves it running and 11 does not.
    session->manualClock()->Set(Start() + TimeSpan::FromMinutes(c.closedMinutes));
    Seconds(0.2);
    EXPECT_EQ(x2().IsActivated(), c.running) << c.closedMinutes << " min later";
    if (c.running) {
      EXPECT_EQ(x2().timeToEffectEnd, end);
    }
  }
}

TEST_F(DoubleProductionTest, AnUnreadableOrFarStoredEndIsMendedWithALogLine) {
  store.SetString(DoubleCoinsProduction::kEndKey, "later");
  StartDouble();
  EXPECT_FALSE(x2().IsActivated());
  EXPECT_TRUE(
      log.Contains("Stored value \"TimeToDoubleEffectEnd\" = \"later\" is not a moment; read as no double production"));

  StoreEnd(Start() + TimeSpan::FromHours(5));
  // Kept before the restart, because the mended end is written over it and the log line quotes the
  // old text.
  const std::string farText = store.GetString(DoubleCoinsProduction::kEndKey, "");
  Restart();
  Seconds(0.2);
  EXPECT_TRUE(x2().IsActivated());
  EXPECT_NEAR(Left().TotalHours(), 2, 0.001);
  EXPECT_EQ(*StoredEnd(), x2().timeToEffectEnd);
  EXPECT_TRUE(log.Contains("Stored value \"TimeToDoubleEffectEnd\" = \"" + farText +
                           "\" lies more than 2 h 10 min ahead; read as an end 2 hours from now"));

  // 125 minutes is beyond the two-hour cap of a video but within the 130 that a further extension
  // can reach, so it is kept as it stands.
  StoreEnd(Start() + TimeSpan::FromMinutes(125));
  Restart();
  Seconds(0.2);
  EXPECT_NEAR(Left().TotalMinutes(), 125, 0.01) << "a video and an extension reach 2 h 10 min";
}

TEST_F(DoubleProductionTest, TheExtensionOfferComesUpNearTheEndAndItsVideoAddsTenMinutes) {
  StartDouble();
  Seconds(21);  // no offer while the scene is young
  WatchFromPanel();
  ASSERT_TRUE(Tap(x2().DoubleProductionHUD->Find("Window/CloseButton")));
  auto& offer = *scene().FindObjectOfType<Tickets::ExtendBonusForVideo>();
  // Leaves a little under 29.5 s of the ten minutes, which the offer writes as 29 whole seconds.
  session->manualClock()->Advance(10 * 60 - 29.5);
  Frames(1);
  ASSERT_TRUE(Shown(offer.panel));
  EXPECT_EQ(offer.descriptionText->text, "X2 BOOST WILL END IN: <color=#FB2020>29 SECONDS</color>");
  EXPECT_EQ(offer.iconImage->sprite, offer.doubleProductionSpr);
  ASSERT_TRUE(Tap(offer.panel->Find("WatchButton")));
  WatchVideo();
  EXPECT_FALSE(Shown(offer.panel));
  // The ten minutes are added to what was left; the tolerance covers the time that taps and the
  // video take.
  EXPECT_NEAR(Left().TotalSeconds(), 10 * 60 + 29.5, 0.5);
  EXPECT_EQ(StoredEnd(), x2().timeToEffectEnd);
  EXPECT_EQ(Reported("Video_ExtendX2BoostBonus"), 1);
}

TEST_F(DoubleProductionTest, AnExtensionVideoWithNoDoubleProductionInTheSceneSaysSo) {
  StartDouble();
  auto& offer = *scene().FindObjectOfType<Tickets::ExtendBonusForVideo>();
  // Set by hand, since no running effect has made the offer choose its bonus here.
  offer.bonusToExtend = Tickets::ExtendBonusForVideo::BonusType::DoubleCoinsProduction;
  scene().Destroy(x2().gameObject());
  // A frame for the destruction to take effect before the video asks for the object.
  Frames(1);
  AdsManager::Instance()->ShowRewardedVideo(VideoType::ExtendBonus);
  WatchVideo();
  EXPECT_TRUE(log.Contains("No double coin production in the scene to extend"));
  // The event counts extensions that took place, so a watched video with nothing to extend leaves
  // it at zero.
  EXPECT_EQ(Reported("Video_ExtendX2BoostBonus"), 0);
}

}  // namespace
