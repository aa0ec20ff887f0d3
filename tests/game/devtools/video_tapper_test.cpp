#include "engine/scene.h"
#include "game/boosters/event_boxes/boxes_spawner.h"
#include "game/boosters/timed_boosts/disco_bomb_spawner.h"
#include "game/boosters/weapon_boxes/weapons_box_spawner.h"
#include "game/monetisation/ads_fixture.h"
#include "game/monetisation/video_buttons_state.h"
#include "game/monetisation/video_watched_effect.h"
#include "game/ui/ui_kit.h"

namespace {

class VideoTapperTest : public AdsFixture {
 protected:
  void Start(platform::AdMode mode) {
    store.SetInt(MaxManager::kFirstStartKey, 1);
    GameOptions options = DefaultOptions();
    options.ads = mode;
    options.autoplay = true;
    StartPastTutorial(options);
    Frames(1);
    // A box waiting on the board comes before any other video; none drops here, so only the pause counts.
    scene().FindObjectOfType<GameEvents::WeaponBox::WeaponsBoxSpawner>()->SetEnabled(false);
    scene().FindObjectOfType<GameEvents::BoxesSpawner>()->SetEnabled(false);
    scene().FindObjectOfType<GameEvents::DiscoBomb::DiscoBombSpawner>()->SetEnabled(false);
    receiver = AddReceiver("Ticket");
    // The reward is paid from the after-video message, as most rewards are.
    adsManager().SetReceiver(VideoType::Ticket, receiver, [this] {
      Features::VideoWatchedEffect::Instance()->ShowEffect("+1 TICKET", "ticket", [this] { ++collected; });
    });
  }
  // A video button as a feature offers it: the video icon on a button that asks for a video, listed
  // with the game's video buttons (which the bot tries before any other video icon it sees).
  engine::Button* OfferVideo() {
    engine::Button* button = ui::ButtonNode(scene().Find("Canvas/Hud"), "TicketForVideo", "button_green", "",
                                            ui::kCenter, {0, 0}, {200, 90});
    ui::ImageNode(button->gameObject(), "Icon", "icon_video", ui::kCenter, {0, 0}, {60, 60})
        ->GetComponent<engine::Image>()
        ->raycastTarget = false;
    button->onClick.AddListener([this] { adsManager().ShowRewardedVideo(VideoType::Ticket); });
    Ads::VideoButton entry;
    entry.Button = button;
    entry.Image = button->GetComponent<engine::Image>();
    Ads::VideoButtonsState::Instance()->Buttons.push_back(entry);
    return button;
  }
  VideoReceiver* receiver = nullptr;
  int collected = 0;
};

TEST_F(VideoTapperTest, TapsAnOfferedVideoAndCollectsTheReward) {
  Start(platform::AdMode::Instant);
  OfferVideo();
  Seconds(25);
  EXPECT_EQ(collected, 1);
  // The other players' panels (upgrades, level-up) may cover the button for a few seconds meanwhile.
  Seconds(25);
  EXPECT_EQ(collected, 2) << "again once its pause is over";
}

TEST_F(VideoTapperTest, SitsThroughTheWholeVideo) {
  Start(platform::AdMode::Normal);
  OfferVideo();
  Seconds(40);
  EXPECT_GE(collected, 1);
  EXPECT_EQ(scene().FindDeep("RewardedAd"), nullptr);
}

TEST_F(VideoTapperTest, LeavesButtonsAloneWhileNoVideoIsReady) {
  Start(platform::AdMode::None);
  OfferVideo();
  Seconds(30);
  EXPECT_EQ(collected, 0);
  EXPECT_EQ(adsManager().currVideoType, VideoType::DoubleCoinsProduction) << "never asked for one";
}

}  // namespace
