/*
 * Runs the disco bomb from a watched video to the end of its effect. The ads manager calls
 * OnVideoWatched, which shows the reward message; closing the message starts the effect, and a
 * named invoke stops it. StartEffect and StopEffect mirror each other: the speed hold, the rays
 * and EffectEnabled are set in one and undone in the other, and ProductionFactor follows
 * EffectEnabled.
 */
#include "game/boosters/timed_boosts/disco_bomb_manager.h"

#include <charconv>
#include <cmath>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "game/board/state/game_speed.h"
#include "game/boosters/timed_boosts/disco_bomb_spawner.h"
#include "game/boosters/timed_boosts/disco_rays_effect.h"
#include "game/monetisation/ads_manager.h"
#include "game/monetisation/video_watched_effect.h"
#include "game/services/analytics_manager.h"
#include "game/services/palzo_analytics_manager.h"

namespace GameEvents::DiscoBomb {

namespace {

// The shortest decimal that reads back as the same number: 2 is "2", 1.5 is "1.5".
std::string Shortest(float value) {
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc() ? std::string(text, end) : "0";
}

}  // namespace

void DiscoBombManager::OnAttached() {
  // A template returns here, so it can't replace the live manager behind Instance().
  if (gameObject()->isTemplate()) return;
  instance_ = this;
}

void DiscoBombManager::Awake() {
  if (auto* ads = AdsManager::Instance())
    ads->SetReceiver(VideoType::DiscoBomb, this, &DiscoBombManager::OnVideoWatched);
}

double DiscoBombManager::ProductionFactor() {
  const DiscoBombManager* self = Instance();
  // Without a manager the factor is 1, so a product with it stays unchanged.
  return self && self->EffectEnabled ? static_cast<double>(self->MulpliplyProfitFactor) : 1;
}

std::string DiscoBombManager::Message() const {
  // The defaults give x2, x2 and 15 seconds; a Duration of 15.9 would also read 15, as the
  // fraction is cut.
  return "x" + Shortest(MultiplySpeedFactor) + " TIME BOOST \nx" + Shortest(MulpliplyProfitFactor) +
         " PROFIT BOOST \nfor " + std::to_string(static_cast<int>(std::trunc(Duration))) + " seconds!";
}

void DiscoBombManager::OnVideoWatched() {
  if (auto* social = engine::ActiveScene().FindObjectOfType<Palzo::PalzoAnalyticsManager>())
    social->TrackEvent("boogiebomb_shown");
  auto* message = Features::VideoWatchedEffect::Instance();
  if (!message) return;
  // The message may close after this manager is gone; the ref lets the callback find that out.
  engine::Ref<DiscoBombManager> self(this);
  message->ShowEffect(Message(), rewardSprite, [self] {
    if (self) self->OnVideoEffectClosed();
  });
}

void DiscoBombManager::OnVideoEffectClosed() {
  if (auto* analytics = AnalyticsManager::Instance()) analytics->SendEvent(AnalyticsEvent::Video_BoogieBomb);
  StartEffect();
}

void DiscoBombManager::StartEffect() {
  // Game time runs at the speed factor, so twice the duration lasts Duration real seconds.
  CancelInvoke("StopEffect");
  // The cancel above matters when an effect already runs: its older stop would otherwise end the
  // new run early.
  Invoke("StopEffect", Duration * 2, [this] { StopEffect(); });
  if (auto* speed = GameSpeed::Instance())
    speed->Hold(SpeedReason::DiscoBomb, this, {.timeScale = MultiplySpeedFactor, .fastMusic = true});
  if (discoRaysEffect) discoRaysEffect->StartEffect(Duration * 2);
  EffectEnabled = true;
}

void DiscoBombManager::StopEffect() {
  // For a stop made before the time is up: the pending invoke would otherwise come later and start
  // the spawner's timer again.
  CancelInvoke("StopEffect");
  if (auto* speed = GameSpeed::Instance()) speed->Release(SpeedReason::DiscoBomb);
  if (auto* spawner = GetComponent<DiscoBombSpawner>()) spawner->StartTimer();
  if (discoRaysEffect) discoRaysEffect->StopEffect();
  EffectEnabled = false;
}

}  // namespace GameEvents::DiscoBomb
