/*
 * Runs a timed bonus that doubles coin production and stores its end, so that it carries on after
 * a restart. The state is a flag and an end time: the delayed Init restores them, a watched video
 * or an extension moves the end and stores it, and Update compares it with the clock and clears
 * the flag once it has passed. ProductionFactor reads just the flag, so a stored bonus counts from
 * Init onwards and not from the first frame.
 */
#include "game/boosters/double_production/double_coins_production.h"

#include <cmath>
#include <cstdio>

#include "engine/engine.h"
#include "engine/log.h"
#include "game/board/grid/crates_manager.h"
#include "game/board/save/stored_moment.h"
#include "game/board/save/stored_value.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/utilities.h"
#include "game/boosters/ticket_boosters/extend_bonus_for_video.h"
#include "game/monetisation/ads_manager.h"
#include "game/monetisation/video_not_available_badge.h"
#include "game/services/analytics_manager.h"
#include "game/services/palzo_analytics_manager.h"

namespace {

constexpr const char* kBounceCall = "StartBounceEffect";
// The furthest a run of videos and one extension can put the end.
constexpr engine::TimeSpan kLongestAhead{(2 * 60 + 10) * engine::TimeSpan::TicksPerMinute};

void PlaySound(Sounds s) {
  if (auto* sounds = SoundManager::Instance()) sounds->PlaySound(s);
}

engine::DateTime Now() { return engine::Clock::Current().Now(); }

engine::TimeSpan Cap() { return engine::TimeSpan::FromHours(DoubleCoinsProduction::kCapHours); }

}  // namespace

// Gives 1 when no instance exists, so callers can multiply without a test.
double DoubleCoinsProduction::ProductionFactor() {
  const DoubleCoinsProduction* self = Instance();
  return self && self->isActivated ? 2 : 1;
}

void DoubleCoinsProduction::Awake() {
  if (auto* ads = AdsManager::Instance())
    ads->SetReceiver(VideoType::DoubleCoinsProduction, this, &DoubleCoinsProduction::VideoWatchedCallback);
}

void DoubleCoinsProduction::Start() {
  Invoke("Init", kInitDelay, [this] { Init(); });
}

void DoubleCoinsProduction::Init() {
  LoadEnd();
  if (isActivated) {
    StopBounceEffect();
    StartBounceRepeat();
  } else {
    StopBounceEffect();
  }
}

void DoubleCoinsProduction::LoadEnd() {
  const std::optional<engine::DateTime> stored = ReadStoredMomentOr(kEndKey, "no double production");
  if (!stored) return;
  const engine::DateTime now = Now();
  timeToEffectEnd = *stored;
  // Such an end can result from a device clock that was set back. With an end stored for 18:00 and
  // a clock showing 12:00, the six hours are cut to an end at 14:00, and the correction is stored.
  if (timeToEffectEnd - now > kLongestAhead) {
    LogStoredValueReplaced(kEndKey, "lies more than 2 h 10 min ahead", "an end 2 hours from now");
    timeToEffectEnd = now + Cap();
    StoreEnd();
  }
  // An end that has passed, or is reached exactly now, leaves the bonus inactive.
  isActivated = timeToEffectEnd - now > engine::TimeSpan{};
}

void DoubleCoinsProduction::Update() {
  if (!isActivated) {
    if (BoostText) BoostText->text = "00:00";
    return;
  }
  const engine::TimeSpan left = timeToEffectEnd - Now();
  ShowRemaining(left);
  OfferExtension(left);
  if (left < engine::TimeSpan{}) DoubleProductionEnd();
}

void DoubleCoinsProduction::OfferExtension(engine::TimeSpan left) {
  using Offer = Tickets::ExtendBonusForVideo;
  Offer* offer = extendBonusForVideo.get();
  const double seconds = left.TotalSeconds();
  // Once the remaining time is within the limit this passes on every frame, which keeps the
  // countdown current. The seconds are cut, not rounded: 59.9 is shown as 59.
  if (!offer || !offer->FeatureEnabled || seconds > offer->SecondsLeftToDisplayOffer) return;
  offer->ShowPanel(Offer::BonusType::DoubleCoinsProduction);
  offer->DisplaySecondsLeft(static_cast<int>(seconds), Offer::BonusType::DoubleCoinsProduction);
}

void DoubleCoinsProduction::ShowRemaining(engine::TimeSpan left) {
  const std::string text = Utilities::NiceReadableHoursMinutes(left);
  if (TimerText) TimerText->text = text;
  if (BoostText) BoostText->text = text;
}

void DoubleCoinsProduction::OnClick_OpenHUD() {
  if (DoubleProductionHUD) DoubleProductionHUD->SetActive(true);
  PlaySound(Sounds::OpenPanel);
  if (Description)
    Description->text = "<color=#ffa500ff>X2 COINS PRODUCTION</color> FOR " + TimeFormat(boostDurationForOneVideoMin);
}

void DoubleCoinsProduction::OnClick_CloseHUD() {
  if (DoubleProductionHUD) DoubleProductionHUD->SetActive(false);
  PlaySound(Sounds::ClosePanel);
}

void DoubleCoinsProduction::OnClick_Watch() {
  PlaySound(Sounds::ButtonClick);
  if (auto* ads = AdsManager::Instance()) ads->ShowRewardedVideo(VideoType::DoubleCoinsProduction);
}

void DoubleCoinsProduction::VideoWatchedCallback() {
  // Has to come before the analytics event, whose name is built from the time left until the new
  // end.
  DoubleProductionStart();
  if (auto* crates = CratesManager::Instance()) crates->FillEmptyCells();
  SendHoursCountAnalyticsEvent();
  if (auto* social = engine::ActiveScene().FindObjectOfType<Palzo::PalzoAnalyticsManager>())
    social->TrackEvent("rewarded_shown_boost");
  if (VideoNotAvailableBadge) VideoNotAvailableBadge->CloseAnyPanelWithVideoButton();
}

void DoubleCoinsProduction::DoubleProductionStart() {
  const engine::DateTime now = Now();
  const engine::TimeSpan period = engine::TimeSpan::FromMinutes(boostDurationForOneVideoMin);
  if (isActivated) {
    // A further video adds to the running end, but no more than the cap counted from now. With a
    // cap of 2 hours, 100 minutes left plus a 30-minute video would be 130 and become 120.
    const engine::DateTime candidate = timeToEffectEnd + period;
    // Total hours, so a span of days is capped too.
    timeToEffectEnd = (candidate - now).TotalHours() >= kCapHours ? now + Cap() : candidate;
  } else {
    timeToEffectEnd = now + period;
  }
  StoreEnd();
  isActivated = true;
  PlaySound(Sounds::DoubleProductionWatched);
  // Hiding the shine does not stop the repeating call, which would switch it on again, so that is
  // cancelled as well.
  StopBounceEffect();
  CancelInvoke(kBounceCall);
  if (simpleVersion && timerIndicator) timerIndicator->SetActive(true);
}

// The stored end is left in place: it lies in the past, so LoadEnd finds the bonus inactive after
// a restart.
void DoubleCoinsProduction::DoubleProductionEnd() {
  isActivated = false;
  StartBounceRepeat();
  if (simpleVersion && timerIndicator) timerIndicator->SetActive(false);
}

// Unlike a video, an extension is not capped, which is why LoadEnd tolerates an end somewhat
// beyond the cap.
void DoubleCoinsProduction::ExtendBonus() {
  const engine::TimeSpan extension = engine::TimeSpan::FromMinutes(kExtendMinutes);
  if (isActivated) {
    timeToEffectEnd = timeToEffectEnd + extension;
  } else {
    // An effect that has already ended starts afresh rather than from a past end.
    timeToEffectEnd = Now() + extension;
    CancelInvoke(kBounceCall);
    StopBounceEffect();
  }
  StoreEnd();
  isActivated = true;
}

void DoubleCoinsProduction::StoreEnd() { StoreMoment(kEndKey, timeToEffectEnd); }

void DoubleCoinsProduction::StartBounceRepeat() {
  // Cancelled first, so repeated calls leave one bounce loop and not several.
  CancelInvoke(kBounceCall);
  InvokeRepeating(kBounceCall, kBounceFirst, kBouncePeriod, [this] { StartBounceEffect(); });
}

// 45 gives "45 MINUTES", 60 gives "1 HOUR" and 120 gives "2 HOURS". Other lengths become decimal
// hours: 90 gives "1.5 HOURS", and 100 gives "1.66 HOURS" because 0.6666667 is cut, not rounded.
std::string DoubleCoinsProduction::TimeFormat(int min) {
  const int h = min / 60;
  const int r = min % 60;
  if (min < 60) return std::to_string(min) + " MINUTES";
  if (min < 120 && r == 0) return "1 HOUR";
  if (r == 0) return std::to_string(h) + " HOURS";
  // The fraction of the hour, as a decimal with up to seven significant digits, cut to two places.
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.7g", static_cast<double>(static_cast<float>(r) / 60.f));
  std::string fraction = digits;
  const size_t point = fraction.find('.');
  fraction = point == std::string::npos ? "0" : fraction.substr(point + 1, 2);
  return std::to_string(h) + "." + fraction + " HOURS";
}

// Groups the time left into steps of ten minutes, rounded up: 31 gives "40m" and 110 gives "110m".
// Everything above 110 shares "120m", and no time left gives the bare name.
std::string DoubleCoinsProduction::HoursCountEventName(double minutesLeft) {
  std::string name = "Video_DoubleCoinsProduction";
  if (minutesLeft <= 0) return name;
  if (minutesLeft > 110) return name + "120m";
  const int bucket = static_cast<int>(std::ceil(minutesLeft / 10)) * 10;
  return name + std::to_string(bucket) + "m";
}

void DoubleCoinsProduction::SendHoursCountAnalyticsEvent() {
  // The clock is read again here, a moment after the bonus began, so a fresh 30 minutes may
  // measure slightly less; rounding up still reports "30m".
  if (auto* analytics = AnalyticsManager::Instance())
    analytics->OnClick_SendEvent(HoursCountEventName((timeToEffectEnd - Now()).TotalMinutes()));
}

void DoubleCoinsProduction::StartBounceEffect() {
  if (ButtonAnimator) ButtonAnimator->SetTrigger("Start");
  if (ButtonShine) ButtonShine->SetActive(true);
}

void DoubleCoinsProduction::StopBounceEffect() {
  if (ButtonShine) ButtonShine->SetActive(false);
}
