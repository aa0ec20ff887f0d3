/*
 * Takes the speed boost from a watched video to its end: the video brings up a message, closing it
 * starts the boost, and a named invoke stops it. No flag is kept, as Running() looks for that
 * pending invoke.
 */
#include "game/boosters/timed_boosts/speed_boost_manager.h"

#include "game/board/state/game_speed.h"
#include "game/monetisation/ads_manager.h"
#include "game/monetisation/video_watched_effect.h"
#include "game/services/analytics_manager.h"

namespace GameEvents::SpeedBoost {

void SpeedBoostManager::Awake() {
  if (auto* ads = AdsManager::Instance())
    ads->SetReceiver(VideoType::SpeedBoostBox, this, &SpeedBoostManager::OnVideoWatched);
}

void SpeedBoostManager::OnVideoWatched() {
  auto* message = Features::VideoWatchedEffect::Instance();
  if (!message) return;
  // The callback can outlive this manager, so it holds a ref and tests it.
  engine::Ref<SpeedBoostManager> self(this);
  message->ShowEffect("YOU GOT " + std::to_string(speedBoostDuration) + " SECONDS X2 BOOST! Nice!", rewardSprite,
                      [self] {
                        if (self) self->OnVideoEffectClosed();
                      });
}

void SpeedBoostManager::OnVideoEffectClosed() {
  if (auto* analytics = AnalyticsManager::Instance()) analytics->SendEvent(AnalyticsEvent::speedBoxBoosterVideoClicked);
  StartSpeedBoost();
}

void SpeedBoostManager::StartSpeedBoost() {
  if (auto* speed = GameSpeed::Instance()) speed->Hold(SpeedReason::SpeedBoost, this, {.timeScale = kTimeScale});
  // A start 100 seconds into a boost of 120 drops the stop due in 20 and sets one 120 ahead, so
  // the boost lasts 220 in all.
  CancelInvoke("StopSpeedBoost");
  Invoke("StopSpeedBoost", static_cast<float>(speedBoostDuration), [this] { StopSpeedBoost(); });
}

void SpeedBoostManager::StopSpeedBoost() {
  CancelInvoke("StopSpeedBoost");
  if (auto* speed = GameSpeed::Instance()) speed->Release(SpeedReason::SpeedBoost);
}

}  // namespace GameEvents::SpeedBoost
