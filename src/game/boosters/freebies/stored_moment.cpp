/*
 * Reads and writes the end of a wait as text in the prefs, handing back no end later than one full
 * period from now.
 */
#include "game/boosters/freebies/stored_moment.h"

#include <string>

#include "engine/log.h"
#include "engine/store/prefs.h"

namespace Features {

std::optional<engine::DateTime> ReadStoredEnd(std::string_view key, engine::TimeSpan period, std::string_view what) {
  if (!engine::Prefs::HasKey(key)) return std::nullopt;
  const std::string text = engine::Prefs::GetString(key);
  const std::optional<engine::DateTime> stored = engine::DateTime::ParseStoredText(text);
  if (!stored) {
    engine::Log::Warning(std::string(what) + ": the stored moment \"" + text + "\" is unreadable; it is ignored");
    return std::nullopt;
  }
  // With a period of 300 s, a stored end 500 s away comes back as 300 s away; one already past
  // comes back unchanged.
  const engine::DateTime latest = engine::Clock::Current().Now() + period;
  if (*stored > latest) {
    engine::Log::Warning(std::string(what) + ": the stored moment is further away than a full period; it is cut");
    return latest;
  }
  return stored;
}

void StoreEnd(std::string_view key, engine::DateTime end) { engine::Prefs::SetString(key, end.ToStoredText()); }

}  // namespace Features
