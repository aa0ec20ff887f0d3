/*
 * Measures how long the player was away and turns it into a refilled board and a coin offer. Pause
 * and quit store the current moment; start and resume schedule LoadWithDelay, which reads it back,
 * rejects impossible values and decides by the length of the absence what to do. DisplayPanel
 * computes earnedCoins, the state shared by both ways of collecting: the plain button hands it on
 * as it is, while a watched video multiplies it first and moves the player to a second panel.
 * Scene references and managers are checked before use, so a missing widget or service drops its
 * own step and the rest goes on.
 */
#include "game/progression/offline/welcome_back.h"

#include <algorithm>
#include <cmath>

#include "engine/date_time.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/crates_manager.h"
#include "game/board/grid/minion.h"
#include "game/board/hud/reward_effect.h"
#include "game/board/save/stored_moment.h"
#include "game/board/save/stored_value.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/utilities.h"
#include "game/board/tutorial/tutorial_manager.h"
#include "game/boosters/double_production/double_coins_production.h"
#include "game/monetisation/ads_manager.h"
#include "game/monetisation/video_buttons_state.h"
#include "game/monetisation/video_not_available_badge.h"
#include "game/progression/offline/offline_earnings.h"
#include "game/progression/offline/welcome_back_ab_test_earnings.h"
#include "game/progression/upgrades/coin_upgrades.h"
#include "game/progression/upgrades/gem_upgrades.h"
#include "game/progression/upgrades/upgrades_manager.h"
#include "game/services/palzo_analytics_manager.h"
#include "game/services/play_time.h"

namespace {

// In seconds, so two hours. It applies when the gem upgrade for offline production cannot be
// found.
constexpr float kDefaultOfflinePeriod = 7200;

void PlaySound(Sounds s) {
  if (auto* sounds = SoundManager::Instance()) sounds->PlaySound(s);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->text = value;
}

void SetShown(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

// The paid time is the shorter of the absence and the offline period. With the default of 7200, an
// absence of 10000 s pays 7200 s and one of 3000 s pays all 3000. A fractional period is cut down
// to whole seconds.
int32_t PaidSeconds(int32_t awaySeconds) {
  const auto* upgrade = UpgradesManager::At<Upgrades::For_Gems::OfflineProduction>(UpgradeSlot::GemsOffline);
  const float period = upgrade ? upgrade->GetCurrentOfflinePeriod() : kDefaultOfflinePeriod;
  if (period < static_cast<float>(awaySeconds)) return static_cast<int32_t>(std::trunc(period));
  return awaySeconds;
}

int32_t SharePercent() {
  const auto* upgrade = UpgradesManager::At<Upgrades::For_Coins::OfflineProduction>(UpgradeSlot::CoinsOffline);
  return upgrade ? upgrade->GetCurrentOfflineProductionMultiplier()
                 : Upgrades::For_Coins::OfflineProduction::kBasePercent;
}

// The stored end of double production, when it can be read.
std::optional<engine::DateTime> BoostEnd() { return ReadStoredMoment(DoubleCoinsProduction::kEndKey).value; }

// No game is left before it started, nor before the game existed when no first start is stored. The
// first start is written some seconds into the first run, so a pause within them may come earlier:
// a day of slack keeps that run's time away, and still refuses a moment such as year 1.
engine::DateTime EarliestQuit() {
  const engine::DateTime kBeforeTheGame = engine::DateTime::FromCivil(2000, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc);
  const std::optional<engine::DateTime> start = PlayTime::StoredStart();
  // With a stored first start of 10 May 12:00, the earliest quit time accepted is 9 May 12:00.
  return start ? *start - engine::TimeSpan::FromDays(1) : kBeforeTheGame;
}

}  // namespace

// Registers the callback that delivers the reward; OnClick_Double merely asks for the video.
// AdsManager has to exist by now, because the registration is not repeated later.
void WelcomeBack::Awake() {
  if (auto* ads = AdsManager::Instance()) ads->SetReceiver(VideoType::WelcomeBack, this, &WelcomeBack::OnVideoWatched);
}

void WelcomeBack::Start() { ScheduleLoad(); }

// Start covers a fresh launch and this covers a return from the background; both lead to the same
// delayed load.
void WelcomeBack::OnApplicationPause(bool paused) {
  if (paused)
    SaveQuitTime();
  else
    ScheduleLoad();
}

void WelcomeBack::OnApplicationQuit() { SaveQuitTime(); }

// Nothing is measured here. The stored moment and the clock are both read when the 3.5 s have
// passed, so the delay itself counts towards the time away.
void WelcomeBack::ScheduleLoad() {
  Invoke("LoadWithDelay", kLoadDelay, [this] { LoadWithDelay(); });
}

// Pause and quit write the same key, so the latest of them is what counts. The time comes from the
// same clock that LoadWithDelay compares it with.
void WelcomeBack::SaveQuitTime() { StoreMoment(kQuitTimeKey, engine::Clock::Current().Now()); }

// The checks run from cheapest to most specific, and each failure means no time away: unfinished
// tutorial, no readable moment, a moment in the future, a moment too early. A quit equal to now
// passes and gives an absence of 0 s, which is below both thresholds.
void WelcomeBack::LoadWithDelay() {
  if (!TutorialManager::Finished()) return;
  const std::optional<engine::DateTime> quit = ReadStoredMomentOr(kQuitTimeKey, "no time away");
  if (!quit) return;
  const engine::DateTime now = engine::Clock::Current().Now();
  if (*quit > now) {
    LogStoredValueReplaced(kQuitTimeKey, "lies ahead of now", "no time away");
    return;
  }
  if (*quit < EarliestQuit()) {
    LogStoredValueReplaced(kQuitTimeKey, "lies before the game started", "no time away");
    return;
  }
  const Offline::AwayTime away = Offline::MeasureAway(*quit, now, BoostEnd());
  // Both limits are exclusive: 60 s does nothing, 61 s to 180 s refills the cells, and from 181 s
  // the panel opens too. The refill is called first, so the panel's production sum is taken from
  // the board after that call.
  if (away.awaySeconds > Offline::kFillAfterSeconds) FillEmptyCells();
  if (away.awaySeconds > Offline::kPanelAfterSeconds) DisplayPanel(away.awaySeconds, away.boostSeconds);
}

// The flag blocks a second refill until the reset fires 3 s later, which matters when two loads
// land close together. It is raised before the crates are asked, so a nested call would return at
// once.
void WelcomeBack::FillEmptyCells() {
  if (emptyCellsFilled) return;
  emptyCellsFilled = true;
  Invoke("ResetFillEmptyCellsFlag", kFillGuardSeconds, [this] { ResetFillEmptyCellsFlag(); });
  if (auto* crates = CratesManager::Instance()) crates->FillEmptyCells();
}

// Adds up produceCoins over the minions in the active scene; weapons of 10, 10 and 40 give 60, and
// an empty board gives 0. EarnedCoins takes the sum as the output of one 2 s tick, so despite the
// name it is not a per-second rate.
double WelcomeBack::WeaponProduceCPS() const {
  double sum = 0;
  for (const Minion* m : engine::ActiveScene().FindObjectsOfType<Minion>()) sum += m->produceCoins;
  return sum;
}

// Shows the whole absence but pays for the part PaidSeconds allows: 10000 s away is displayed in
// full while 7200 s is paid under the default period. earnedCoins is assigned, not added to, so
// each opening starts from a new amount.
void WelcomeBack::DisplayPanel(int32_t welcomeBackTimeSec, int32_t doubleProdTimeSec) {
  SetShown(Panel, true);
  SetText(TimePeriodText, Utilities::NiceReadableDaysHoursMinutesSeconds(
                              engine::TimeSpan::FromSeconds(std::max(welcomeBackTimeSec, 0))));
  SetText(AdBoostTimeText, Utilities::NiceReadableDaysHoursMinutesSeconds(
                               engine::TimeSpan::FromSeconds(std::max(doubleProdTimeSec, 0))));
  const int32_t paid = PaidSeconds(welcomeBackTimeSec);
  if (Panel)
    if (auto* animator = Panel->GetComponent<engine::Animator>()) animator->SetTrigger("Open");
  earnedCoins = Offline::EarnedCoins(WeaponProduceCPS(), paid, SharePercent(), doubleProdTimeSec);
  const std::string earned = Utilities::NiceCurrencyFormat(earnedCoins, 2);
  // The 3 here and the coinsMultiplier set below have to stay equal, because OnVideoWatched pays
  // by the multiplier while the player has already been shown this text.
  const std::string tripled = Utilities::NiceCurrencyFormat(earnedCoins * 3, 2);
  SetText(RewardEffectEarnedAmountText, earned);
  SetText(CoinsAmountText, earned);
  SetText(RewardEffectTripleAmountText, tripled);
  SetText(TripleCoinsAmountText, tripled);
  coinsMultiplier = 3;
  PlaySound(Sounds::OpenGiftPanel);
  // CloseButton is the plain Collect button. It stays hidden for the first second, which leaves
  // the video button as the one choice until ShowCloseButton runs.
  SetShown(CloseButton, false);
  Invoke("ShowCloseButton", kCloseButtonDelay, [this] { ShowCloseButton(); });
  if (abTest) abTest->OnShowPanel();
  if (auto* buttons = Ads::VideoButtonsState::Instance()) buttons->CheckVideoAvailability();
}

void WelcomeBack::ShowCloseButton() {
  SetShown(CloseButton, true);
  if (CloseButton)
    if (auto* animator = CloseButton->GetComponent<engine::Animator>()) animator->SetTrigger("Open");
}

// The panel is hidden before the coins are handed over, so a second tap fails the PanelShown check
// and cannot collect the same amount again.
void WelcomeBack::OnClick_PlayCoinEffect() {
  if (!PanelShown()) return;
  SetShown(Panel, false);
  if (rewardEffect) rewardEffect->PlayRewardEffect(earnedCoins);
}

// The panel and earnedCoins stay as they are until the video reports back through OnVideoWatched,
// so a player who gets no video can still collect the plain amount.
void WelcomeBack::OnClick_Double() {
  if (auto* ads = AdsManager::Instance()) ads->ShowRewardedVideo(VideoType::WelcomeBack);
}

void WelcomeBack::OnVideoWatched() {
  SetShown(Panel, false);
  SetShown(DoubledPanel, true);
  SetText(DoubleTripleText2, coinsMultiplier == 2 ? "X2" : "X3");
  // Changes the shared amount in place: 1000 becomes 3000, and the second panel's button then
  // hands it on with no further factor. The step therefore belongs once to each DisplayPanel,
  // which sets both the amount and the multiplier. The amount texts need no update, since
  // DisplayPanel already wrote the tripled value.
  earnedCoins *= coinsMultiplier;
  if (tripleRewardEffect) tripleRewardEffect->SetStartPositionAndDisplayCoinWithDelay(0.3f);
  PlaySound(Sounds::OpenPanel);
  if (abTest) abTest->OnVideoWatched();
  if (auto* social = engine::ActiveScene().FindObjectOfType<Palzo::PalzoAnalyticsManager>())
    social->TrackEvent("rewarded_shown_offline");
  if (VideoNotAvailableBadge) VideoNotAvailableBadge->CloseAnyPanelWithVideoButton();
}

// Uses the same guard as the plain collect, this time on the second panel: hide first, then hand
// over the amount that already includes the multiplier.
void WelcomeBack::OnClick_PlayTripleCoinEffect() {
  if (!DoubledPanelShown()) return;
  SetShown(DoubledPanel, false);
  if (tripleRewardEffect) tripleRewardEffect->PlayRewardEffect(earnedCoins);
}
