/*
 * Keeps running figures in memory between loading and saving. Awake fills them from the prefs, the
 * reporting calls and Update raise them, and Store writes them back. Reported coins go both into
 * the sums and into the income history, whose slots Update opens as play time grows.
 */
#include "game/board/state/statistics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/number_text.h"
#include "engine/store/prefs.h"
#include "engine/time.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/save/stored_value.h"

namespace {

struct StoredCount {
  const char* key;
  int32_t StatisticsFigures::*count;
};

// Store and Restore both walk this table, so a whole count without a row here is neither saved nor
// loaded. Play time and the coin sums are doubles and are handled apart.
constexpr StoredCount kCounts[] = {
    {Statistics::kSessionsKey, &StatisticsFigures::sessions},
    {Statistics::kMergesKey, &StatisticsFigures::merges},
    {Statistics::kWeaponsBoughtKey, &StatisticsFigures::weaponsBought},
    {Statistics::kPrestigesKey, &StatisticsFigures::prestiges},
    {Statistics::kVideosWatchedKey, &StatisticsFigures::videosWatched},
    {Statistics::kXCoinsEarnedKey, &StatisticsFigures::xCoinsEarned},
    {Statistics::kXCoinsSpentKey, &StatisticsFigures::xCoinsSpent},
    {Statistics::kTicketsEarnedKey, &StatisticsFigures::ticketsEarned},
    {Statistics::kTicketsSpentKey, &StatisticsFigures::ticketsSpent},
    {Statistics::kPinatasBrokenKey, &StatisticsFigures::pinatasBroken},
};

// A whole amount of X-coins as a count, held at the count's top.
int32_t WholeCount(double amount) {
  // Written this way round, the test also turns NaN into 0.
  if (!(amount > 0)) return 0;
  const double whole = std::round(amount);
  // The bound is tested before the cast, since casting a double beyond the range of int32_t is
  // undefined.
  return whole >= std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                      : static_cast<int32_t>(whole);
}

void Grow(int32_t& count, int32_t by) { count = SaturatingAdd(count, by); }

}  // namespace

void Statistics::Awake() { Restore(); }

void Statistics::Start() {
  // Must come after Restore, which overwrites the count with the stored one.
  Grow(figures_.sessions, 1);
  if (MinionsManager* minions = MinionsManager::Instance())
    minions->onMerge.Subscribe(this, [this] { Grow(figures_.merges, 1); });
}

void Statistics::Update() {
  // A frame held up (a stall, a machine asleep) counts no more play than the game's longest step.
  const double before = figures_.secondsPlayed;
  // Unscaled, so a stopped or sped-up game still counts play at its real pace.
  figures_.secondsPlayed += std::min(engine::Time::unscaledDeltaTime(), engine::Time::maximumDeltaTime);
  income_.Advance(before, figures_.secondsPlayed);
}

void Statistics::OnCoinsEarned(double coins) {
  // The same test as in Earn, so the sums and the history take the same amounts. An infinite one
  // would stay in the sums for good.
  if (!(coins > 0) || !std::isfinite(coins)) return;
  figures_.coinsEarned += coins;
  figures_.coinsThisRun += coins;
  income_.Earn(coins);
}

void Statistics::OnXCoins(double change) {
  if (change > 0) Grow(figures_.xCoinsEarned, WholeCount(change));
  if (change < 0) Grow(figures_.xCoinsSpent, WholeCount(-change));
}

void Statistics::OnTicketsEarned(int32_t tickets) { Grow(figures_.ticketsEarned, std::max(tickets, 0)); }
void Statistics::OnTicketsSpent(int32_t tickets) { Grow(figures_.ticketsSpent, std::max(tickets, 0)); }
void Statistics::OnWeaponBought() { Grow(figures_.weaponsBought, 1); }
void Statistics::OnVideoWatched() { Grow(figures_.videosWatched, 1); }
void Statistics::OnPinataBroken() { Grow(figures_.pinatasBroken, 1); }

void Statistics::OnNewRun() {
  Grow(figures_.prestiges, 1);
  RestartRunCoins();
}

void Statistics::Store() const {
  // Floored because WholeCount rounds: 1199.7 saved as 1200 would load as already past that slot
  // boundary, and Advance would never open its slot.
  engine::Prefs::SetInt(kTimePlayedKey, WholeCount(std::floor(figures_.secondsPlayed)));
  for (const StoredCount& c : kCounts) engine::Prefs::SetInt(c.key, figures_.*c.count);
  engine::Prefs::SetString(kCoinsEarnedKey, engine::FormatGeneral15(figures_.coinsEarned));
  engine::Prefs::SetString(kCoinsThisRunKey, engine::FormatGeneral15(figures_.coinsThisRun));
  engine::Prefs::SetString(kIncomeKey, income_.ToStoredText());
}

void Statistics::Restore() {
  figures_.secondsPlayed = ReadStoredCount(kTimePlayedKey);
  for (const StoredCount& c : kCounts) figures_.*c.count = ReadStoredCount(c.key);
  figures_.coinsEarned = ReadStoredAmount(kCoinsEarnedKey);
  figures_.coinsThisRun = ReadStoredAmount(kCoinsThisRunKey);
  RestoreIncome();
}

void Statistics::RestoreIncome() {
  // With no history stored yet, the single empty slot stays and nothing is logged.
  if (!engine::Prefs::HasKey(kIncomeKey)) return;
  const std::optional<std::string> text = StoredString(kIncomeKey);
  std::string why;
  std::optional<IncomeHistory> stored = text ? IncomeHistory::FromStoredText(*text, why) : std::nullopt;
  if (!stored) {
    LogStoredValueReplaced(kIncomeKey, text ? why : "is not a text", "no income history");
    return;
  }
  // A list that came back with `why` set was readable but too long, so it is kept, cut to its
  // newest slots.
  if (!why.empty()) LogStoredValueReplaced(kIncomeKey, why, "its newest " + std::to_string(IncomeHistory::kSlots));
  income_ = std::move(*stored);
}
