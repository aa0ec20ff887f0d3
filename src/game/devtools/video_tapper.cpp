/*
 * Handles rewarded videos the way a finger would, one look at a time. Update tries its steps in a
 * fixed order: close an ad on screen, collect the after-video message, and only then start another
 * offered video. A step that returns true has used up the look, even if it only waited. Tap checks
 * with a raycast that the target is really on top before it presses.
 */
#include "game/devtools/video_tapper.h"

#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/ui/ui.h"
#include "game/devtools/video_budget.h"
#include "game/devtools/waiting_box.h"
#include "game/monetisation/video_buttons_state.h"
#include "game/monetisation/video_watched_effect.h"
#include "platform/ads/local_ad_view.h"

namespace {

bool Offered(const engine::Button* button) {
  return button && button->gameObject()->activeInHierarchy() && button->IsInteractable();
}

// A button that shows the video icon on itself or on one of its parts.
bool ShowsVideoIcon(const engine::Button* button) {
  for (const engine::Image* image : button->gameObject()->GetComponentsInChildren<engine::Image>())
    if (image->sprite == "icon_video") return true;
  return false;
}

}  // namespace

void VideoTapper::Update() {
  const float dt = engine::Time::unscaledDeltaTime();
  sinceLook_ += dt;
  sinceVideo_ += dt;
  if (sinceLook_ < lookEverySeconds) return;
  sinceLook_ = 0;
  // The look timer is already back at zero here, so a finger on the screen costs this look and the
  // next try comes a full interval later.
  if (engine::Engine::Current().eventSystem().pointerCount() > 0) return;
  if (CloseFinishedAd() || CollectMessage()) return;
  // Only a tap that landed restarts the long wait. A covered button or a spent budget leaves
  // sinceVideo_ running, so the next look tries again.
  if (sinceVideo_ >= videoEverySeconds && !BoxWaitsOnBoard() && WatchOfferedVideo()) sinceVideo_ = 0;
}

bool VideoTapper::CloseFinishedAd() {
  engine::Scene& scene = *gameObject()->scene();
  if (engine::GameObject* video = scene.FindDeep("RewardedAd")) {
    const engine::GameObject* countdown = video->Find("Countdown");
    const auto* text = countdown ? countdown->GetComponent<engine::Text>() : nullptr;
    if (text && text->text == platform::kRewardEarnedText) Tap(video->Find("CloseButton"));
    return true;  // a video on screen: nothing else can be tapped
  }
  if (engine::GameObject* interstitial = scene.FindDeep("InterstitialAd")) {
    engine::GameObject* close = interstitial->Find("CloseButton");
    if (close && close->activeInHierarchy()) Tap(close);
    return true;
  }
  return false;
}

bool VideoTapper::CollectMessage() {
  auto* message = Features::VideoWatchedEffect::Instance();
  if (!message || !message->panel || !message->panel->activeInHierarchy()) return false;
  if (message->canClose) {
    if (engine::GameObject* close = message->panel->Find("Window/CloseButton"))
      Tap(close);
    else
      message->OnClick_Close();
  }
  // Also true while canClose is still false: the message is on screen, so no new video is started
  // behind it.
  return true;
}

bool VideoTapper::WatchOfferedVideo() {
  if (!VideoBudget::AllowsVideo()) return false;
  engine::GameObject* button = OfferedVideoButton();
  return button && Tap(button);
}

engine::GameObject* VideoTapper::OfferedVideoButton() const {
  // Registered buttons come first; the search by icon is the fallback for the rest of the scene.
  if (auto* state = Ads::VideoButtonsState::Instance())
    for (const Ads::VideoButton& b : state->Buttons)
      if (Offered(b.Button.get())) return b.Button->gameObject();
  for (engine::Button* button : gameObject()->scene()->FindObjectsOfType<engine::Button>())
    if (Offered(button) && ShowsVideoIcon(button)) return button->gameObject();
  return nullptr;
}

bool VideoTapper::Tap(engine::GameObject* target) {
  if (!target) return false;
  engine::EventSystem& events = engine::Engine::Current().eventSystem();
  const engine::Vec2 point = engine::CenterOf(target);
  engine::GameObject* hit = events.Raycast(point);
  // A hit on a child, such as a button's label, counts as the target; a hit on anything else means
  // it is covered.
  if (!hit || !(hit == target || hit->IsChildOf(target))) return false;
  events.Tap(point);
  return true;
}
