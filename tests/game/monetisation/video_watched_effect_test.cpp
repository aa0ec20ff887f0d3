/*
 * Checks the message shown after a watched video, whose reward is paid by a callback when the
 * player closes it. Each message locks its close control for half a second, and one that arrives
 * while another is showing waits its turn. Tests show messages, step time past or short of the
 * lock, close them, and look at which callbacks have run and in what order.
 */
#include "game/monetisation/video_watched_effect.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/scene.h"
#include "engine/ui/event_system.h"
#include "support/game_fixture.h"

namespace {

class VideoWatchedEffectTest : public GameFixture {
 protected:
  void SetUp() override {
    StartPastTutorial();
    audio = RecordAudio();
    Frames(1);
  }
  engine::RecordingAudioBackend* audio = nullptr;
  Features::VideoWatchedEffect& effect() { return *Features::VideoWatchedEffect::Instance(); }
  // Goes through the event system, so the tap has to reach the real button; other tests call the
  // close handler directly.
  void TapClose() { events().Tap(engine::CenterOf(effect().panel->Find("Window/CloseButton"))); }
  bool panelShown() { return effect().panel->activeSelf(); }
};

TEST_F(VideoWatchedEffectTest, TheCloseControlIsLockedForHalfASecond) {
  int paid = 0;
  effect().ShowEffect("+1 TICKET", "ticket", [&] { ++paid; });
  EXPECT_TRUE(panelShown());
  EXPECT_EQ(audio->Count("oneshot", "NewMinionDiscovered"), 1);
  EXPECT_EQ(effect().descriptionText->text, "+1 TICKET");
  EXPECT_EQ(effect().icon->sprite, "ticket");
  Seconds(0.3);
  TapClose();
  EXPECT_TRUE(panelShown());
  EXPECT_EQ(paid, 0);
  // 0.3 s and 0.25 s add up to 0.55 s, just past the lock.
  Seconds(0.25);
  TapClose();
  EXPECT_FALSE(panelShown());
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(audio->Count("oneshot", "GotGift"), 1);
  // With the panel gone, another tap must not run the callback a second time.
  TapClose();
  EXPECT_EQ(paid, 1);
}

TEST_F(VideoWatchedEffectTest, OverlappingMessagesEachPayOnceInOrder) {
  std::vector<std::string> paid;
  effect().ShowEffect("FIRST", "coin", [&] { paid.push_back("first"); });
  Seconds(0.2);
  effect().ShowEffect("SECOND", "xcoin", [&] { paid.push_back("second"); });
  EXPECT_EQ(effect().descriptionText->text, "FIRST");
  // The first message has now been up for 0.6 s, so its lock is over, whereas the second has not
  // begun its own.
  Seconds(0.4);
  effect().OnClick_Close();
  EXPECT_EQ(paid, std::vector<std::string>{"first"});
  EXPECT_TRUE(panelShown()) << "the second message follows";
  EXPECT_EQ(effect().descriptionText->text, "SECOND");
  effect().OnClick_Close();
  EXPECT_EQ(paid.size(), 1u) << "the second message has its own half-second lock";
  Seconds(0.55);
  effect().OnClick_Close();
  EXPECT_EQ(paid, (std::vector<std::string>{"first", "second"}));
  EXPECT_FALSE(panelShown());
}

TEST_F(VideoWatchedEffectTest, AMessageShownByARewardQueuesBehindTheWaitingOnes) {
  std::vector<std::string> paid;
  // A's callback runs during its close, while B is already waiting, so C must join behind B and
  // not take the place A leaves.
  effect().ShowEffect("A", "coin", [&] {
    paid.push_back("a");
    effect().ShowEffect("C", "coin", [&] { paid.push_back("c"); });
  });
  effect().ShowEffect("B", "coin", [&] { paid.push_back("b"); });
  // One close per message; the wait is repeated in each round because each message starts a fresh
  // lock.
  for (int i = 0; i < 3; ++i) {
    Seconds(0.55);
    effect().OnClick_Close();
  }
  EXPECT_EQ(paid, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(effect().waitingCount(), 0);
}

TEST_F(VideoWatchedEffectTest, TheDelayedFormShowsTheSameMessage) {
  int paid = 0;
  effect().StartCoroutine(effect().ShowEffectCoroutine("LATER", "coin", [&] { ++paid; }));
  Frames(1);
  EXPECT_TRUE(panelShown());
  Seconds(0.55);
  effect().OnClick_Close();
  EXPECT_EQ(paid, 1);
}

}  // namespace
