/*
 * Runs the round-booster offer as a small state machine: ShowBooster moves it to VideoWaiting, a
 * watched video to Activated, and expiry or a prestige back to Disabled. One timer serves both
 * phases, holding first the wait and then the booster's run. The effects themselves are callbacks
 * from the caller, so this code decides when they run and not what they do.
 */
#include "game/boosters/event_boxes/round_booster_manager.h"

#include "engine/game_object.h"
#include "engine/time.h"
#include "game/boosters/event_boxes/boxes_spawner.h"
#include "game/monetisation/ads_manager.h"

namespace RoundBooster {

// Registers once for the round-booster video, so OnClick_WatchVideo can ask for it without naming
// a receiver.
void RoundBoosterManager::Awake() {
  if (auto* ads = AdsManager::Instance())
    ads->SetReceiver(VideoType::RoundBooster, this, &RoundBoosterManager::OnVideoWatched);
}

// An empty std::function throws when called, so callers may leave out any action.
void RoundBoosterManager::Run(const std::function<void()>& action) {
  if (action) action();
}

void RoundBoosterManager::ShowBooster(BoosterType type, float waitSeconds, float runSeconds, std::string boosterName,
                                      std::function<void()> start, std::function<void()> stop,
                                      std::function<void()> onTimeOver) {
  currentType = type;
  videoWaitingDuration = waitSeconds;
  boosterDuration = runSeconds;
  startBoosterAction = std::move(start);
  stopBoosterAction = std::move(stop);
  onWaitingVideoTimeOver = std::move(onTimeOver);
  SetIconSprite();
  if (boosterNameText) boosterNameText->text = std::move(boosterName);
  if (parent) parent->SetActive(true);
  if (shiningStars) shiningStars->SetActive(true);
  if (parentAnimator) parentAnimator->SetTrigger("SlideIn");
  StartBounceAnimation();
  timer = videoWaitingDuration;
  state = State::VideoWaiting;
}

void RoundBoosterManager::Update() {
  if (state == State::Disabled) return;
  // Unscaled, so a booster that speeds up the game does not shorten its own run.
  timer -= engine::Time::unscaledDeltaTime();
  if (state == State::VideoWaiting) {
    // The duration check avoids dividing by zero; with 7.5 of 30 seconds left the ring is filled
    // to 0.25.
    if (videoWaitingProgressbar && videoWaitingDuration > 0)
      videoWaitingProgressbar->fillAmount = std::max(0.f, timer / videoWaitingDuration);
    if (timer > 0) return;
    Run(onWaitingVideoTimeOver);
    StopStars();
    Disable();
    return;
  }
  if (timer > 0) return;
  Run(stopBoosterAction);
  Disable();
}

void RoundBoosterManager::OnClick_WatchVideo() {
  if (state != State::VideoWaiting) return;
  if (auto* ads = AdsManager::Instance()) ads->ShowRewardedVideo(VideoType::RoundBooster);
}

void RoundBoosterManager::OnVideoWatched() {
  if (pulseAnimator) pulseAnimator->SetTrigger("StopBounce");
  // The timer now changes meaning, from time left to watch to time left to run.
  timer = boosterDuration;
  Run(startBoosterAction);
  StopStars();
  if (parentAnimator) parentAnimator->SetTrigger("SlideOut");
  if (parent) parent->SetActive(false);
  if (boxesSpawner) boxesSpawner->StartTimer();
  state = State::Activated;
}

// Ends the current phase early with the same callback that its timer would have run.
void RoundBoosterManager::OnUpgradesPrestige() {
  if (state == State::Activated) {
    Run(stopBoosterAction);
    Disable();
  } else if (state == State::VideoWaiting) {
    Run(onWaitingVideoTimeOver);
    StopStars();
    Disable();
  }
}

void RoundBoosterManager::Disable() {
  // An activated booster had its offer hidden in OnVideoWatched, so only a waiting one still needs
  // to slide out.
  if (state != State::Activated) {
    if (parentAnimator) parentAnimator->SetTrigger("SlideOut");
    if (parent) parent->SetActive(false);
  }
  state = State::Disabled;
}

void RoundBoosterManager::SetIconSprite() {
  // The magnet pictures are the default, used for any type without a branch below.
  const char* ring = "ring_magnet";
  const char* icon = "icon_magnet";
  if (currentType == BoosterType::SpeedUp) {
    ring = "ring_speed";
    icon = "icon_speed";
  } else if (currentType == BoosterType::Coins) {
    ring = "ring_coins";
    icon = "coin";
  }
  if (videoWaitingProgressbar) videoWaitingProgressbar->sprite = ring;
  if (iconImage1) iconImage1->sprite = icon;
  if (iconImage2) iconImage2->sprite = icon;
}

void RoundBoosterManager::StartBounceAnimation() {
  if (pulseAnimator) pulseAnimator->SetTrigger("StartBounce");
}

void RoundBoosterManager::StopStars() {
  if (shiningStars) shiningStars->SetActive(false);
}

}  // namespace RoundBooster
