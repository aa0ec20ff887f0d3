/*
 * Checks the free golden finger, a 300 s helper that opens crates by itself. The tests accept it
 * in its start panel, let it run, and then pause, quit, restart or end it. While it runs, its end
 * is kept in the store as a moment on the wall clock; resume and start work out the time left from
 * that, and an early end removes it. Game time and clock time can differ, through the time scale
 * or a pause, and several tests rest on that.
 */
#include "game/boosters/freebies/golden_finger.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/date_time.h"
#include "engine/time.h"
#include "game/board/grid/crate.h"
#include "game/board/grid/crates_manager.h"
#include "game/boosters/freebies/sticky_finger_box_button.h"
#include "support/board_fixture.h"

namespace {

class GoldenFingerTest : public BoardFixture {
 protected:
  void SetUp() override { Begin(); }
  // The time scale is static and outlives the session, so it is put back for the tests that
  // follow.
  void TearDown() override {
    BoardFixture::TearDown();
    engine::Time::SetTimeScale(1);
  }
  void Begin() {
    store.SetInt("KeeperSaveExist", 1);
    store.SetInt("LastUnlockedMinion", 5);
    StartBoard();
    clicker().StopTimer();
  }
  GoldenFinger& finger() { return *GoldenFinger::Instance(); }
  engine::GameObject* Panels() { return scene().Find("Canvas/Panels"); }
  engine::GameObject* ReadOut() { return scene().Find("Canvas/Hud/GoldenFingerRunning"); }
  void Tap(engine::GameObject* o) {
    ASSERT_TRUE(o && o->activeInHierarchy());
    events().Tap(engine::CenterOf(o));
    Frames(1);
  }
  // Takes the way a player takes: the offer is made, a frame lets its panel show, and the tap on
  // the button starts the finger.
  void StartFinger() {
    finger().GiveGoldenFingerForFreeWithDelay();
    Frames(1);
    Tap(Panels()->Find("GoldenFingerStartPanel/Window/TryForFreeButton"));
  }
  engine::ManualClock& clock() { return *session->manualClock(); }
};

TEST_F(GoldenFingerTest, APauseOfThirtySecondsAfterAHundredLeavesOneHundredAndSeventy) {
  StartFinger();
  ASSERT_TRUE(finger().IsForFreeActivated());
  EXPECT_TRUE(ReadOut()->activeSelf());
  Seconds(100);
  // During the pause the clock alone moves and no frame runs, so the 30 s can be known only from
  // the stored end: 300 - 100 - 30 = 170.
  session->engine().Pause(true);
  clock().Advance(30);
  session->engine().Pause(false);
  // The stored end keeps whole seconds, so a pause may cost the fraction of one.
  EXPECT_GE(finger().SecondsLeft(), 169);
  EXPECT_LE(finger().SecondsLeft(), 170);
  Frames(1);
  // 2:48 is 168 s: the fraction lost to the pause and the frame just run bring the time left below
  // 169, and the text shows whole seconds.
  EXPECT_EQ(ReadOut()->Find("TimerText")->GetComponent<engine::Text>()->text, "2:48");
}

TEST_F(GoldenFingerTest, QuittingKeepsTheEndOfARunningFinger) {
  StartFinger();
  Seconds(60);
  // Close without reset: the session object is still needed for its clock below.
  session->Close();
  const auto stored = engine::DateTime::ParseStoredText(store.GetString(GoldenFinger::kTimeToEndKey, ""));
  ASSERT_TRUE(stored);
  // 300 - 60 leaves 240 s, and the stored end may have lost up to a second, so the range is 238.9
  // to 240.1.
  EXPECT_NEAR((*stored - clock().Now()).TotalSeconds(), 239.5, 0.6);
}

TEST_F(GoldenFingerTest, ARunningFingerIsRestoredAtStartAndNeverLongerThanItsLength) {
  struct Case {
    const char* name;
    double storedFromNowSeconds;  // NaN for an unreadable text
    bool running;
    double left;
  };
  std::string farText;
  for (const Case c : {Case{"two minutes left", 120, true, 120},
                       // A clock moved back a day makes the stored end look a day further away.
                       Case{"a day away", 86400, true, 300}, Case{"ended", -10, false, 0},
                       Case{"unreadable", std::nan(""), false, 0}}) {
    SCOPED_TRACE(c.name);
    // Read before the session goes, because the clock belongs to it.
    const engine::DateTime now = clock().Now();
    session->Close();
    session.reset();
    const std::string text = std::isnan(c.storedFromNowSeconds)
                                 ? "soon"
                                 : (now + engine::TimeSpan::FromSeconds(c.storedFromNowSeconds)).ToStoredText();
    // Written after the old session has closed, so nothing that session saves can replace it.
    store.SetString(GoldenFinger::kTimeToEndKey, text);
    // The log line quotes the stored text, which depends on the clock of this pass, so it is kept
    // for the check after the loop.
    if (c.storedFromNowSeconds == 86400) farText = text;
    Begin();
    EXPECT_EQ(finger().IsForFreeActivated(), c.running);
    EXPECT_EQ(ReadOut()->activeSelf(), c.running);
    if (c.running) {
      // The end a day away comes back as 300 s, the full length, while two minutes come back
      // unchanged.
      EXPECT_NEAR(finger().SecondsLeft(), c.left, 0.1);
    }
  }
  EXPECT_TRUE(log.Contains("Stored value \"GoldenFingerTimeToEnd\" = \"" + farText +
                           "\" ends more than 300 s from now; read as a wait of 300 s"));
  EXPECT_TRUE(log.Contains("Stored value \"GoldenFingerTimeToEnd\" = \"soon\" is not a moment; read as no wait"));
}

TEST_F(GoldenFingerTest, AFingerThatEndsEarlyIsNotRevived) {
  struct Case {
    const char* how;
    bool byEndButton;
  };
  for (const Case c : {Case{"END button", true}, Case{"timer run out at double speed", false}}) {
    SCOPED_TRACE(c.how);
    StartFinger();
    ASSERT_TRUE(store.HasKey(GoldenFinger::kTimeToEndKey));
    if (c.byEndButton) {
      Tap(ReadOut()->Find("EndButton"));
    } else {
      // At double speed the 300 s of game time run out after 150 s on the clock, so the stored end
      // still lies about 149 s ahead when the finger stops.
      engine::Time::SetTimeScale(2);
      Seconds(151);  // 302 s of game time
      engine::Time::SetTimeScale(1);
      EXPECT_TRUE(Panels()->Find("GoldenFingerEndPanel")->activeSelf());
      Tap(Panels()->Find("GoldenFingerEndPanel/Window/OkButton"));
    }
    EXPECT_FALSE(finger().IsForFreeActivated());
    EXPECT_FALSE(ReadOut()->activeSelf());
    // That end has to go from the store. Left there, it would still lie in the future and count as
    // a running finger at the next resume.
    EXPECT_FALSE(store.HasKey(GoldenFinger::kTimeToEndKey));
    // Resume is where the stored end is read again, so this would bring back a finger whose end
    // had stayed in the store.
    session->engine().Pause(true);
    session->engine().Pause(false);
    Frames(1);
    EXPECT_FALSE(finger().IsForFreeActivated()) << "not revived at resume";
  }
}

TEST_F(GoldenFingerTest, WhileItRunsTheFingerOpensTheCratesOnTheBoard) {
  CratesManager::Instance()->SpawnCrate(2, true);
  Seconds(2);
  ASSERT_EQ(scene().FindObjectsOfType<Crate>().size(), 1u);
  // A control run: the crate does not open by itself in two seconds, so its opening below is the
  // finger's work.
  Seconds(2);
  EXPECT_EQ(scene().FindObjectsOfType<Crate>().size(), 1u) << "nobody taps it yet";
  StartFinger();
  Seconds(2);
  EXPECT_TRUE(scene().FindObjectsOfType<Crate>().empty());
}

TEST_F(GoldenFingerTest, ANewTierPastEightDropsTheStickyFingerBoxWhichOffersTheFinger) {
  minions().LastUnlockedMinion = 7;
  // Tier index 7 is still too low, although it is a new tier for a board that started at 5.
  Seconds(1);
  EXPECT_TRUE(scene().FindObjectsOfType<StickyFinger::BoxButton>().empty());
  minions().LastUnlockedMinion = 8;
  Seconds(1);
  const auto boxes = scene().FindObjectsOfType<StickyFinger::BoxButton>();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes.front()->gameObject()->name(), "StickyFingerBox(Clone)");
  // The box is used up by the tap and opens the same start panel as the direct offer, so the
  // finger begins with its full 300 s.
  Tap(boxes.front()->gameObject());
  Frames(1);
  EXPECT_TRUE(scene().FindObjectsOfType<StickyFinger::BoxButton>().empty());
  EXPECT_TRUE(Panels()->Find("GoldenFingerStartPanel")->activeSelf());
  Tap(Panels()->Find("GoldenFingerStartPanel/Window/TryForFreeButton"));
  EXPECT_TRUE(finger().IsForFreeActivated());
  EXPECT_NEAR(finger().SecondsLeft(), 300, 0.1);
}

}  // namespace
