/*
 * Starts, times and stops the magnet, speed and coins boosters. In the simplified version each
 * start sets a timer to Duration, and Update counts it down and calls the matching stop. In the
 * normal version nothing here counts down: the magnet effect is given its own length, and speed
 * and coins last until their stop method is called.
 */
#include "game/boosters/event_boxes/round_booster_handler.h"

#include "engine/game_object.h"
#include "engine/time.h"
#include "game/board/state/game_speed.h"
#include "game/board/state/utilities.h"
#include "game/boosters/event_boxes/boxes_spawner.h"
#include "game/boosters/ticket_boosters/magnet_merge.h"
#include "game/config/simple_version.h"

namespace RoundBooster {
namespace {
bool Simple() { return Configuration::SimpleVersion::IsEnabled(); }

// Counts a round booster down; true when it ran out in this step.
bool CountDown(float& t, const engine::Ref<engine::Text>& text) {
  // Real time is needed because the speed booster itself scales the game: at 2.5 times, 45 scaled
  // seconds would be over after 18 real ones.
  t -= engine::Time::unscaledDeltaTime();
  if (t < 0) t = 0;
  if (text) text->text = Utilities::FloatToTime(t, "#00:00");
  return t <= 0;
}
}  // namespace

double RoundBoosterHandler::ProductionFactor() {
  const RoundBoosterHandler* handler = Instance();
  return handler && handler->CoinsBoosterActivated ? kCoinsFactor : 1;
}

float RoundBoosterHandler::Duration() const {
  return boxesSpawner ? static_cast<float>(boxesSpawner->SimpleVersionRoundBoostersDuration) : 45;
}

void RoundBoosterHandler::StartMagnet() {
  if (!magnetMerge) return;
  if (!Simple()) {
    magnetMerge->StartEffect(kNormalVersionMagnetSeconds);
    return;
  }
  magnetMerge->StartEffect(Duration());
  magnetActivated = true;
  // Set to the full duration, not added to: starting again while 10 of 45 seconds remain gives 45,
  // not 55. The speed and coins timers work the same way.
  magnetTimer = Duration();
}

void RoundBoosterHandler::StopMagnet() {
  // Clears only the flag, since the effect was given the same duration when it started.
  if (Simple()) magnetActivated = false;
}

void RoundBoosterHandler::StartSpeedUp() {
  if (auto* speed = GameSpeed::Instance()) speed->Hold(SpeedReason::SpeedRound, this, {.timeScale = kSpeedUpScale});
  if (!Simple()) return;
  engine::Show(speedUpTimerIndicator, true);
  speedUpActivated = true;
  speedUpTimer = Duration();
}

void RoundBoosterHandler::StopSpeedUp() {
  // Uses the same reason as the Hold in StartSpeedUp and comes before the version check, because
  // the speed is held in both versions.
  if (auto* speed = GameSpeed::Instance()) speed->Release(SpeedReason::SpeedRound);
  if (!Simple()) return;
  engine::Show(speedUpTimerIndicator, false);
  speedUpActivated = false;
}

void RoundBoosterHandler::StartCoins() {
  CoinsBoosterActivated = true;
  if (!Simple()) return;
  engine::Show(coinsTimerIndicator, true);
  coinsTimer = Duration();
}

void RoundBoosterHandler::StopCoins() {
  CoinsBoosterActivated = false;
  if (Simple()) engine::Show(coinsTimerIndicator, false);
}

void RoundBoosterHandler::Update() {
  if (magnetActivated) {
    magnetTimer -= engine::Time::unscaledDeltaTime();
    if (magnetTimer < 0) {
      magnetTimer = 0;
      StopMagnet();
    }
  }
  if (speedUpActivated && CountDown(speedUpTimer, speedUpTimerText)) StopSpeedUp();
  if (CoinsBoosterActivated && Simple() && CountDown(coinsTimer, coinsTimerText)) StopCoins();
}

}  // namespace RoundBooster
