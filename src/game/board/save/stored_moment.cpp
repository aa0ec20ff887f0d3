/*
 * Keeps moments as text and waits as their end time, so a wait goes on while the game is closed.
 * StoreWaitEnd writes the end and ReadStoredWaitEnd later holds it against the clock.
 */
#include "game/board/save/stored_moment.h"

#include <string>

#include "engine/number_text.h"
#include "engine/store/prefs.h"
#include "game/board/save/stored_value.h"

StoredMoment ReadStoredMoment(std::string_view key) {
  StoredMoment read;
  if (!engine::Prefs::HasKey(key)) return read;
  const std::string text = engine::Prefs::GetString(key);
  if (text.empty()) return read;
  read.present = true;
  read.value = engine::DateTime::ParseStoredText(text);
  return read;
}

void StoreMoment(std::string_view key, engine::DateTime moment) {
  engine::Prefs::SetString(key, moment.ToStoredText());
}

std::optional<engine::DateTime> ReadStoredMomentOr(std::string_view key, std::string_view used) {
  if (!engine::Prefs::HasKey(key)) return std::nullopt;
  const std::optional<std::string> text = StoredString(key);
  // A key that exists but holds no string ends in the same warning as a text that does not parse.
  if (auto moment = text ? engine::DateTime::ParseStoredText(*text) : std::nullopt) return moment;
  LogStoredValueReplaced(key, "is not a moment", used);
  return std::nullopt;
}

std::optional<engine::DateTime> ReadStoredWaitEnd(std::string_view key, engine::TimeSpan longest) {
  const std::optional<engine::DateTime> stored = ReadStoredMomentOr(key, "no wait");
  if (!stored) return std::nullopt;
  const engine::DateTime latest = engine::Clock::Current().Now() + longest;
  // At 12:00 with a longest wait of 4 hours, a stored 15:00 passes and 18:00 becomes 16:00. An end
  // already past passes too.
  if (*stored - latest <= engine::TimeSpan{}) return stored->ToLocalTime();
  LogStoredValueReplaced(key, "ends more than " + engine::FormatGeneral15(longest.TotalSeconds()) + " s from now",
                         "a wait of " + engine::FormatGeneral15(longest.TotalSeconds()) + " s");
  // Without this write each later read would cut to a new now + longest, and the wait would not
  // run down.
  StoreMoment(key, latest);
  return latest;
}

engine::DateTime StoreWaitEnd(std::string_view key, engine::TimeSpan period) {
  const engine::DateTime end = engine::Clock::Current().Now() + period;
  StoreMoment(key, end);
  return end;
}
