/*
 * Counts game time up to the storm interval, shows what is left, and at the end raises
 * allowToStartEffect on the event. effectActivated then holds Update still until ResetTimer clears
 * it and starts the next round from zero.
 */
#include "game/boosters/pinata/timer.h"

#include "engine/random.h"
#include "engine/time.h"
#include "game/boosters/pinata/pinata.h"
#include "game/boosters/storm/storm_clock.h"
#include "game/boosters/storm/storm_interval.h"

namespace Pinata {

namespace {
constexpr const char* kBlinkName = "SetRandomColor";
}

void Timer::Start() {
  // Until this runs, the countdown works with the default of 300.
  Invoke("SetTimer", kSetTimerDelay, [this] { SetTimer(); });
}

void Timer::SetTimer() { timer = GemsRain::TimeBetweenStorms(); }

std::string Timer::TimeFormatFromFloat(float value) { return GemsRain::ClockText(value); }

void Timer::Update() {
  if (botStoppingTimer || effectActivated) return;
  if (timer > currTimer) {
    if (timerText) timerText->text = "Piñata time " + TimeFormatFromFloat(timer - currTimer);
    currTimer += engine::Time::deltaTime();
    if (sliderImg) sliderImg->fillAmount = currTimer / timer;
    return;
  }
  effectActivated = true;
  if (pinata) pinata->allowToStartEffect = true;
}

void Timer::ResetTimer() {
  currTimer = 0;
  effectActivated = false;
  CancelInvoke(kBlinkName);
  if (sliderImg) sliderImg->color = greenSliderColor;
}

void Timer::StartBlinking() {
  // Cancelled first so that repeated calls don't stack several blinks; ResetTimer stops the
  // blinking by the same name.
  CancelInvoke(kBlinkName);
  InvokeRepeating(kBlinkName, kBlinkPeriod, kBlinkPeriod, [this] { SetRandomColor(); });
}

void Timer::SetRandomColor() {
  if (!sliderImg) return;
  sliderImg->color =
      engine::Color{engine::Random::Value(), engine::Random::Value(), engine::Random::Value(), engine::Random::Value()};
}

}  // namespace Pinata
