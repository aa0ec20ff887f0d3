#include "game/services/play_time.h"

#include "engine/store/prefs.h"

void PlayTime::Start() {
  if (!engine::Prefs::HasKey(kStartedKey))
    Invoke("OnUserStartsToPlayFirstTime", kFirstStartDelay, [this] { OnUserStartsToPlayFirstTime(); });
}

void PlayTime::OnUserStartsToPlayFirstTime() {
  gameStartedDateTime = engine::Clock::Current().Now();
  engine::Prefs::SetString(kStartedKey, gameStartedDateTime.ToStoredText());
}

bool PlayTime::First24HoursOver() {
  const auto stored = engine::DateTime::ParseStoredText(engine::Prefs::GetString(kStartedKey));
  if (!stored) return false;
  gameStartedDateTime = *stored;
  const engine::TimeSpan passed = engine::Clock::Current().UtcNow() - gameStartedDateTime.ToUniversalTime();
  return passed > engine::TimeSpan{engine::TimeSpan::TicksPerDay};
}
