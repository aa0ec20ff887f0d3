/*
 * Stores the moment of the first start once a run has lasted 6 s, and answers from the store
 * whether a day has passed since. Start arms the timer only while the key is absent, so later runs
 * leave the stored moment alone.
 */
#include "game/services/play_time.h"

#include "engine/store/prefs.h"
#include "game/board/save/stored_moment.h"
#include "game/board/save/stored_value.h"

void PlayTime::Start() {
  if (!engine::Prefs::HasKey(kStartedKey))
    Invoke("OnUserStartsToPlayFirstTime", kFirstStartDelay, [this] { OnUserStartsToPlayFirstTime(); });
}

void PlayTime::OnUserStartsToPlayFirstTime() {
  gameStartedDateTime = engine::Clock::Current().Now();
  StoreMoment(kStartedKey, gameStartedDateTime);
}

std::optional<engine::DateTime> PlayTime::StoredStart() {
  const std::optional<engine::DateTime> stored = ReadStoredMomentOr(kStartedKey, "no first start");
  if (!stored) return std::nullopt;
  const engine::DateTime now = engine::Clock::Current().Now();
  if (*stored <= now) return stored;
  // Written once and never again: the store keeps it as it is, the game plays with now.
  LogStoredValueReplaced(kStartedKey, "lies ahead of now", "now");
  return now;
}

bool PlayTime::First24HoursOver() {
  const std::optional<engine::DateTime> stored = StoredStart();
  if (!stored) return false;
  gameStartedDateTime = *stored;
  // Both sides are in UTC. A stored moment ahead of now comes back as now, so about zero time has
  // passed and the answer is false.
  const engine::TimeSpan passed = engine::Clock::Current().UtcNow() - gameStartedDateTime.ToUniversalTime();
  return passed > engine::TimeSpan{engine::TimeSpan::TicksPerDay};
}
