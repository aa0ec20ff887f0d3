/*
 * Keeps a wait as its end moment in the store, so that time goes on counting while the game is
 * closed.
 */
#include "game/boosters/tickets/stored_wait.h"

#include <string>

#include "engine/log.h"
#include "engine/store/prefs.h"

std::optional<engine::DateTime> ReadStoredWaitEnd(std::string_view key, engine::TimeSpan period) {
  if (!engine::Prefs::HasKey(key)) return std::nullopt;
  const std::string text = engine::Prefs::GetString(key);
  const std::optional<engine::DateTime> stored = engine::DateTime::ParseStoredText(text);
  if (!stored) {
    engine::Log::Warning("Stored moment \"" + std::string(key) + "\" = \"" + text + "\" is unreadable; no wait");
    return std::nullopt;
  }
  const engine::DateTime now = engine::Clock::Current().Now();
  const engine::DateTime latest = now + period;
  // With a period of 3 hours at 12:00, a stored 20:00 is cut to 15:00. An end already past is
  // returned as it is, so callers compare it with now.
  return *stored - latest > engine::TimeSpan{} ? latest : stored->ToLocalTime();
}

engine::DateTime StoreWaitEnd(std::string_view key, engine::TimeSpan period) {
  const engine::DateTime end = engine::Clock::Current().Now() + period;
  engine::Prefs::SetString(key, end.ToStoredText());
  return end;
}
