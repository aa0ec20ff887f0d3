#include "game/board/save/stored_value.h"

#include <limits>
#include <string>

#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/store/prefs.h"

namespace {
void LogUnreadable(std::string_view key) {
  engine::Log::Warning("Stored value \"" + std::string(key) + "\" does not parse; skipped");
}
}  // namespace

std::optional<int32_t> ReadStoredInt(std::string_view key) {
  if (!engine::Prefs::HasKey(key)) return std::nullopt;
  // A key of another kind answers each default with itself.
  const int low = engine::Prefs::GetInt(key, std::numeric_limits<int>::min());
  const int high = engine::Prefs::GetInt(key, std::numeric_limits<int>::max());
  if (low != high) {
    LogUnreadable(key);
    return std::nullopt;
  }
  return low;
}

std::optional<int32_t> ReadStoredIntInRange(std::string_view key, int32_t low, int32_t high) {
  const std::optional<int32_t> value = ReadStoredInt(key);
  if (!value) return std::nullopt;
  if (*value < low || *value > high) {
    engine::Log::Warning("Stored value \"" + std::string(key) + "\" = " + std::to_string(*value) +
                         " is out of range; skipped");
    return std::nullopt;
  }
  return value;
}

std::optional<double> ReadStoredNumberText(std::string_view key) {
  if (!engine::Prefs::HasKey(key)) return std::nullopt;
  const std::string none(1, '\0');
  const std::string text = engine::Prefs::GetString(key, none);
  const std::optional<double> value = text == none ? std::nullopt : engine::ParseDouble(text);
  if (!value) LogUnreadable(key);
  return value;
}
