/*
 * Waits for a wall-clock moment and tells DailyReward when it has passed. Start restores a stored
 * end, Add24HoursToTimer sets a new one, and Update works out the time left from the clock in each
 * frame instead of counting it down. isActivated marks a running wait and gates both the display
 * and the saving.
 */
#include "game/progression/daily_reward/timer.h"

#include <string>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/store/prefs.h"
#include "game/board/save/stored_moment.h"
#include "game/board/state/utilities.h"
#include "game/monetisation/ads_manager.h"
#include "game/progression/daily_reward/daily_reward.h"
#include "game/services/analytics_manager.h"

namespace DailyReward {

namespace {
engine::DateTime Now() { return engine::Clock::Current().Now(); }
}  // namespace

void Timer::Start() {
  if (auto* ads = AdsManager::Instance()) ads->SetReceiver(VideoType::ReduceDailyTimer, this, &Timer::OnVideoWatched);
  if (!engine::Prefs::HasKey(kTimeToNextKey)) return;
  const std::optional<engine::DateTime> end =
      ReadStoredWaitEnd(kTimeToNextKey, engine::TimeSpan::FromHours(kWaitHours));
  // A stored wait whose end cannot be used counts as over, so the player is not locked out of the
  // reward.
  if (!end) {
    OnTimerEnd();
    return;
  }
  timeToEnd = *end;
  if (timeToEnd > Now()) {
    isActivated = true;
  } else {
    OnTimerEnd();
  }
}

void Timer::Update() {
  if (!isActivated) return;
  const engine::TimeSpan t = GetTimeToEnd();
  const std::string text = Utilities::NiceReadableHoursMinutes(t);
  if (timer1Text) timer1Text->text = text;
  if (timer2Text) timer2Text->text = text;
  if (timerSliderImage) timerSliderImage->fillAmount = static_cast<float>(t.TotalSeconds() / (kWaitHours * 3600));
  // With 5:10 left the video is offered and its cut leaves 1:10; at 4:59 the hours component is 4
  // and the offer is gone.
  const bool offerVideo = t.Hours() > kVideoOfferAboveHours;
  if (watchVideoBtn) watchVideoBtn->SetActive(offerVideo);
  if (reduceTimerLabel) reduceTimerLabel->SetActive(offerVideo);
  // Comes last so that the "REWARD" caption set by OnTimerEnd replaces the text written above.
  if (t.TotalSeconds() < 0) OnTimerEnd();
}

engine::TimeSpan Timer::GetTimeToEnd() const { return timeToEnd - Now(); }

void Timer::Add24HoursToTimer() {
  isActivated = true;
  timeToEnd = Now() + engine::TimeSpan::FromHours(kWaitHours);
  StoreEnd();
}

// The stored end stays in place. If the game closes before the claim, the next Start finds it in
// the past and makes the reward due again.
void Timer::OnTimerEnd() {
  isActivated = false;
  if (dailyReward) dailyReward->OnTimerEnded();
  if (timer1Text) timer1Text->text = "REWARD";
}

void Timer::OnClick_WatchVideo() {
  if (auto* ads = AdsManager::Instance()) ads->ShowRewardedVideo(VideoType::ReduceDailyTimer);
}

void Timer::OnVideoWatched() {
  if (auto* analytics = AnalyticsManager::Instance()) analytics->SendEvent(AnalyticsEvent::Video_ReduceDailyTime);
  timeToEnd = timeToEnd - engine::TimeSpan::FromHours(kVideoCutHours);
  // Stored at once: a paid video must survive a crash before the next pause.
  if (isActivated) StoreEnd();
}

void Timer::SaveDate() {
  if (isActivated) StoreEnd();
}

void Timer::StoreEnd() const { StoreMoment(kTimeToNextKey, timeToEnd); }

void Timer::OnApplicationPause(bool paused) {
  if (paused) SaveDate();
}

void Timer::OnApplicationQuit() { SaveDate(); }

}  // namespace DailyReward
