/*
 * Measures the wait between claims against a stored wall-clock end, not by adding up frame times.
 * A claim calls Add2HoursToTimer, Start picks the stored end up again, and Update refreshes the
 * texts and the bar until OnTimerEnd tells FreeCoinsWithTimer that the coins are free.
 */
#include "game/boosters/freebies/free_coins_timer.h"

#include "engine/store/prefs.h"
#include "game/board/save/stored_moment.h"
#include "game/board/state/utilities.h"
#include "game/boosters/freebies/free_coins_with_timer.h"

namespace Features::FreeCoinsWithTimer {

namespace {
engine::DateTime Now() { return engine::Clock::Current().Now(); }
}  // namespace

void Timer::Start() {
  if (!engine::Prefs::HasKey(kTimeToNextKey)) return;
  const std::optional<engine::DateTime> end =
      ReadStoredWaitEnd(kTimeToNextKey, engine::TimeSpan::FromSeconds(kWaitSeconds));
  if (end && *end > Now()) {
    timeToEnd = *end;
    isActivated = true;
  } else {
    // Reached when the end has passed or could not be read. The key is kept after expiry, so a
    // later start comes here again and restores the free coins.
    OnTimerEnd();
  }
}

void Timer::Update() {
  if (!isActivated) return;
  const engine::TimeSpan left = timeToEnd - Now();
  const std::string text = Utilities::NiceReadableHoursMinutes(left);
  if (timer1Text) timer1Text->text = "free in: " + text;
  if (timer2Text) timer2Text->text = text;
  // The share still to wait: 1800 of 7200 seconds left gives 0.25.
  if (timerSliderImage) timerSliderImage->fillAmount = static_cast<float>(left.TotalSeconds() / kWaitSeconds);
  if (left.TotalSeconds() < 0) OnTimerEnd();
}

void Timer::Add2HoursToTimer() {
  isActivated = true;
  timeToEnd = Now() + engine::TimeSpan::FromSeconds(kWaitSeconds);
  StoreMoment(kTimeToNextKey, timeToEnd);
}

void Timer::OnTimerEnd() {
  isActivated = false;
  if (freeCoins) freeCoins->OnTimerEnded();
  if (timer1Text) timer1Text->text = "";
  if (timer2Text) timer2Text->text = "FREE!";
  if (timerSliderImage) timerSliderImage->fillAmount = 0;
}

}  // namespace Features::FreeCoinsWithTimer
