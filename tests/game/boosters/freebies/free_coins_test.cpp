/*
 * Checks the free coins button, its claim window and the two-hour wait between claims. A board is
 * started from stored values, the button comes up after a delay and once the tier is reached, and
 * a claim pays coins, stores the end of the wait and reports an event. The wait is measured on the
 * manual clock, so the tests advance it or store an end of their own. Analytics go to a recorder
 * that is put in place before the board starts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/date_time.h"
#include "game/board/hud/ui_manager.h"
#include "game/board/state/utilities.h"
#include "game/boosters/freebies/free_coins_timer.h"
#include "game/boosters/freebies/free_coins_with_timer.h"
#include "platform/analytics/recording_analytics_service.h"
#include "support/board_fixture.h"

namespace {

namespace Free = Features::FreeCoinsWithTimer;

class FreeCoinsTest : public BoardFixture {
 protected:
  void SetUp() override { platform::AnalyticsService::Use(&analytics); }
  // The board is torn down while the recorder is still in use. The shared pointer is cleared after
  // that, before the recorder, a member of this fixture, is destroyed.
  void TearDown() override {
    BoardFixture::TearDown();
    platform::AnalyticsService::Use(nullptr);
  }
  void Begin(int lastUnlocked = 7) {
    store.SetString("TotalCoins", "100");
    store.SetInt("KeeperSaveExist", 1);
    store.SetInt("LastUnlockedMinion", lastUnlocked);
    StartBoard();
    clicker().StopTimer();
  }
  Free::FreeCoinsWithTimer& free() { return *scene().FindObjectOfType<Free::FreeCoinsWithTimer>(); }
  Free::Timer& timer() { return *scene().FindObjectOfType<Free::Timer>(); }
  engine::GameObject* Button() { return scene().Find("Canvas/Hud/FreeCoinsButton"); }
  engine::GameObject* Window() { return scene().Find("Canvas/Panels/FreeCoinsPanel/Window"); }
  std::string TextOf(engine::GameObject* o) { return o->GetComponent<engine::Text>()->text; }
  float SliderFill() { return Window()->Find("TimerSlider/Fill")->GetComponent<engine::Image>()->fillAmount; }
  // Taps the screen at the centre of the control, so the tap goes through the event system as a
  // player's would. The frame after it lets the window react.
  void Tap(engine::GameObject* o) {
    ASSERT_TRUE(o && o->activeInHierarchy());
    events().Tap(engine::CenterOf(o));
    Frames(1);
  }
  engine::ManualClock& clock() { return *session->manualClock(); }
  platform::RecordingAnalyticsService analytics;
};

TEST_F(FreeCoinsTest, AFirstTimePlayerPastTierSevenClaimsThreeMinutesOfProductionThenWaitsTwoHours) {
  Begin();
  // The button comes up three seconds after the start: hidden at 2.9 s, shown at 3.1 s.
  Seconds(2.9);
  EXPECT_FALSE(Button()->activeSelf());
  Seconds(0.2);
  ASSERT_TRUE(Button()->activeSelf());
  EXPECT_TRUE(Button()->Find("FreeBadge/RewardOnSceneText")->activeInHierarchy());
  EXPECT_EQ(TextOf(Button()->Find("FreeBadge/RewardOnSceneText")), "FREE!");

  // A fixed income makes the reward known: 10 coins a second for 180 seconds is 1800.
  gm().CoinsSec = 10;
  Tap(Button());
  EXPECT_EQ(TextOf(Window()->Find("RewardText")), Utilities::NiceCurrencyFormat(1800, 2));
  const double coins = gm().TotalCoins;
  Tap(Window()->Find("ClaimButton"));
  EXPECT_DOUBLE_EQ(gm().TotalCoins - coins, 1800);
  EXPECT_EQ(UIManager::Instance()->TotalCoinsText->text, Utilities::NiceCurrencyFormat(gm().TotalCoins))
      << "paid through the game's counter";
  EXPECT_EQ(store.GetInt("UserGotFreeCoinsAtLeastOnce", 0), 1);
  // The wait is read back from its stored text, because that is what a restart will find.
  const auto stored = engine::DateTime::ParseStoredText(store.GetString("TimeToNextFreeCoins", ""));
  ASSERT_TRUE(stored);
  EXPECT_NEAR((*stored - clock().Now()).TotalSeconds(), 7200, 0.05);
  EXPECT_EQ(analytics.events.back().name, "GetFreeCoinsWithTimer");
  EXPECT_FALSE(Window()->Find("ClaimButton")->activeSelf());
  EXPECT_FALSE(Button()->Find("FreeBadge")->activeInHierarchy());
  // A frame passes, so slightly less than two hours are left and the caption cuts that to 1h:59m.
  Frames(1);
  EXPECT_NEAR(SliderFill(), 1, 0.001) << "full right after the claim";
  EXPECT_EQ(TextOf(Button()->Find("Caption")), "free in: 1h:59m");

  // The whole wait of 7200 s passes at once. The slider shows the part still to wait, so it goes
  // from full to empty.
  clock().Advance(7200);
  Frames(2);
  EXPECT_FLOAT_EQ(SliderFill(), 0);
  EXPECT_EQ(TextOf(Window()->Find("Timer2Text")), "FREE!");
  EXPECT_TRUE(free().isAvailable);
  Tap(Window()->Find("ClaimButton"));
  EXPECT_FALSE(free().isAvailable);
}

TEST_F(FreeCoinsTest, TheButtonWaitsForTierSevenEvenWhenItIsReachedDuringTheRun) {
  Begin(6);
  // Past the three seconds of the delay, so the tier alone holds the button back.
  Seconds(4);
  EXPECT_FALSE(Button()->activeSelf());
  minions().LastUnlockedMinion = 7;
  Frames(1);
  EXPECT_TRUE(Button()->activeSelf());
  EXPECT_EQ(TextOf(Button()->Find("FreeBadge/RewardOnSceneText")), "FREE!");
}

// An end ten hours away, as a clock moved back would leave it, is cut to the full wait of 7200 s.
// A passed or unreadable end means no wait.
TEST_F(FreeCoinsTest, TheWaitSurvivesARestartAndAClockMovedBackNeverLengthensIt) {
  struct Case {
    const char* name;
    double storedFromNowHours;  // NaN for an unreadable text
    bool waiting;
    double leftAtMostSeconds;
  };
  const engine::DateTime start = engine::DateTime::FromCivil(2026, 6, 1, 12, 0, 0, engine::DateTimeKind::Utc);
  for (const Case c : {Case{"an hour left", 1, true, 3600}, Case{"ten hours away", 10, true, 7200},
                       Case{"passed", -1, false, 0}, Case{"unreadable", std::nan(""), false, 0}}) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty store, as the session before it has saved values of its own.
    store.DeleteAll();
    store.SetInt("UserGotFreeCoinsAtLeastOnce", 1);
    store.SetString("TimeToNextFreeCoins",
                    std::isnan(c.storedFromNowHours)
                        ? "not a moment"
                        : (start + engine::TimeSpan::FromHours(c.storedFromNowHours)).ToStoredText());
    // The first case has no session yet, because SetUp only sets the analytics recorder.
    if (session) session->Close();
    session.reset();
    Begin();
    // Covers the start delay. The time left is therefore checked as an upper bound: an hour stored
    // is a few seconds less by now.
    Seconds(3.5);
    EXPECT_EQ(timer().isActivated, c.waiting);
    // Waiting and available are opposites; a mismatch would offer a claim during the wait or block
    // one after it.
    EXPECT_EQ(free().isAvailable, !c.waiting);
    if (c.waiting) {
      EXPECT_LE((timer().timeToEnd - clock().Now()).TotalSeconds(), c.leftAtMostSeconds);
    }
  }
  EXPECT_TRUE(log.Contains("Stored value \"TimeToNextFreeCoins\" = \"not a moment\" is not a moment; read as no wait"));
}

}  // namespace
