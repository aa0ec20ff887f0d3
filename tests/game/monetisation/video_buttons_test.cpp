/*
 * Checks how the game shows whether a rewarded video can be watched: the shared styling of the
 * watch buttons, and the badge that appears on an open panel while no video is ready. Buttons are
 * added to one shared state object, whose calls restyle them together. The badge depends on three
 * things at once: a panel raising it, the scene being old enough and the service having no video.
 */
#include "engine/animator.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "game/monetisation/ads_fixture.h"
#include "game/monetisation/ads_view.h"
#include "game/monetisation/video_buttons_state.h"
#include "game/ui/ui_kit.h"

namespace {

class VideoButtonsTest : public AdsFixture {
 protected:
  void SetUp() override {
    StartScripted();
    ads().ReportInitialized();
    Frames(1);
  }
  // Without the extras the animator and shine stay unset, so the restyling has to cope with
  // buttons lacking them. The returned value is a copy, but it points at the same scene objects as
  // the one in the shared list, so tests see the changes through it.
  Ads::VideoButton AddButton(bool withExtras) {
    engine::GameObject* panel = scene().Find("Canvas/Panels");
    engine::Button* button =
        ui::ButtonNode(panel, "WatchButton", "button_gray", "WATCH", ui::kCenter, {0, 0}, {200, 80});
    Ads::VideoButton b;
    b.Image = button->GetComponent<engine::Image>();
    b.Button = button;
    if (withExtras) {
      b.Animator = button->gameObject()->AddComponent<engine::Animator>();
      b.Shine = ui::Node(button->gameObject(), "Shine");
    }
    b.ColorfulSprite = "button_green";
    b.GraySprite = "button_gray";
    Ads::VideoButtonsState::Instance()->Buttons.push_back(b);
    return b;
  }
};

TEST_F(VideoButtonsTest, TheButtonsAreRestyledTogether) {
  Ads::VideoButton plain = AddButton(false);
  Ads::VideoButton full = AddButton(true);
  auto& state = *Ads::VideoButtonsState::Instance();
  state.OnVideoWatched();
  for (const auto& b : {plain, full}) {
    EXPECT_EQ(b.Image->sprite, "button_gray");
    EXPECT_FALSE(b.Button->interactable);
  }
  EXPECT_FALSE(full.Animator->enabled());
  EXPECT_FALSE(full.Shine->activeSelf());
  state.CheckVideoAvailability();
  EXPECT_EQ(full.Image->sprite, "button_gray") << "checking changes nothing";
  state.SetAvailable();
  for (const auto& b : {plain, full}) {
    EXPECT_EQ(b.Image->sprite, "button_green");
    EXPECT_TRUE(b.Button->interactable);
  }
  EXPECT_TRUE(full.Animator->enabled());
  EXPECT_TRUE(full.Shine->activeSelf());
}

TEST_F(VideoButtonsTest, TheBadgeShowsOnAnOpenPanelWhileNoVideoIsReady) {
  // The panel starts closed; opening it is what sets the flag, before any frame has run.
  engine::GameObject* panel = ui::Panel(scene().Find("Canvas/Panels"), "LevelUpPanel", {500, 500});
  Features::VideoNotAvailableBadge* badge = AddVideoNotAvailableBadge(panel, {0, -200});
  EXPECT_FALSE(badge->anyPanelActive);
  panel->SetActive(true);
  EXPECT_TRUE(badge->anyPanelActive) << "opening a panel with a video button raises it";
  Frames(1);
  EXPECT_FALSE(badge->badge->activeSelf()) << "not in the first 5 s of the scene";
  Seconds(5);
  EXPECT_TRUE(badge->badge->activeInHierarchy());
  LoadVideo();
  EXPECT_FALSE(badge->badge->activeSelf());
  // Clearing the service's ready flag sends no event, so the badge can return only by looking at
  // the state again on the next frame.
  ads().ready[rewardedId()] = false;
  Frames(1);
  EXPECT_TRUE(badge->badge->activeSelf());
  // Still no video, yet the badge goes: closing withdraws the panel's request, and that alone is
  // enough to hide it.
  badge->CloseAnyPanelWithVideoButton();
  Frames(1);
  EXPECT_FALSE(badge->badge->activeSelf());

  // The panel was still active, so it must be switched off first for the next call to count as an
  // opening.
  panel->SetActive(false);
  panel->SetActive(true);
  Frames(1);
  EXPECT_TRUE(badge->badge->activeSelf()) << "every opening raises it again";
  badge->HideBadge();
  EXPECT_FALSE(badge->anyPanelActive);
  EXPECT_FALSE(badge->badge->activeSelf());
}

}  // namespace
