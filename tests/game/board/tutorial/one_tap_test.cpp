// On the tablet the tutorial's buttons lie over the locked cells' video buttons: a tap reaches the
// topmost control only, and a panel never stacks with another.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/board/tutorial/tutorial_animation_panel.h"
#include "game/monetisation/video_watched_effect.h"
#include "support/first_session_fixture.h"

namespace {

class OneTapTest : public FirstSessionFixture {
 protected:
  void StartOnTablet() {
    GameOptions o = DefaultOptions();
    o.tablet = true;
    StartGame(o);
    Frames(1);
  }
  engine::GameObject* WelcomeNext() { return tutorial().stepsGO[0]->Find("Window/NextButton"); }
  engine::GameObject* VideoMessage() { return Features::VideoWatchedEffect::Instance()->panel.get(); }
  engine::GameObject* MergePanel() { return tutorial().GetComponent<TutorialAnimationPanel>()->AnimationPanel.get(); }
  bool NoVideoStarted() {
    return store.GetInt("LockedCell_0_Videos", 0) == 0 && !Shown(VideoMessage()) &&
           Reported("Video_RewardedShownCell") == 0;
  }
};

TEST_F(OneTapTest, TheWelcomesNextIsTheOnlyControlItsTapReaches) {
  StartOnTablet();
  Seconds(3);
  const engine::Vec2 at = engine::CenterOf(WelcomeNext());
  const auto under = events().RaycastAll(at);
  ASSERT_TRUE(std::any_of(under.begin(), under.end(), [](auto* o) { return o->name() == "WatchButton"; }))
      << "a locked cell's video button lies under NEXT on the tablet";
  ASSERT_TRUE(Tap(WelcomeNext()));
  EXPECT_EQ(StoredStep(), static_cast<int>(TutorialStep::IdenticalCanBeMerged));
  Seconds(2);
  EXPECT_TRUE(NoVideoStarted());
}

TEST_F(OneTapTest, ATapWhereTheWelcomeWasAfterItWentByItselfStartsNoVideo) {
  StartOnTablet();
  const engine::Vec2 at = engine::CenterOf(WelcomeNext());
  Seconds(11);
  ASSERT_FALSE(Shown(tutorial().stepsGO[0])) << "the welcome went on its own at 10 s";
  events().Tap(at);
  Frames(1);
  Seconds(2);
  EXPECT_TRUE(NoVideoStarted());
  EXPECT_TRUE(log.Contains("Locked cells: no video before the tutorial is over"));
}

TEST_F(OneTapTest, TheMergePanelWaitsForAPanelAlreadyShownAndBlocksTheBoardBelowIt) {
  StartOnTablet();
  RunUntil(21);  // the automatic merge at 20 s, its discovery panel up
  Features::VideoWatchedEffect::Instance()->ShowEffect("SUCCESS", "icon_unlock", [] {});
  RunUntil(40);
  EXPECT_FALSE(Shown(MergePanel())) << "not stacked with the reward message";
  Seconds(0.6);
  ASSERT_TRUE(Tap(VideoMessage()->Find("Window/CloseButton")));
  Seconds(9);
  ASSERT_TRUE(Shown(MergePanel()));
  // The locked cell's video button lies below the panel's backdrop: a tap there reaches the backdrop.
  engine::GameObject* watch = scene().FindDeep("LockedCell_0")->Find("WatchButton");
  engine::GameObject* hit = events().Raycast(engine::CenterOf(watch));
  ASSERT_NE(hit, nullptr);
  EXPECT_TRUE(hit == MergePanel() || hit->IsChildOf(MergePanel())) << hit->name();
}

}  // namespace
