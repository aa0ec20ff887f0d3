/*
 * Finds out what kind of value a key holds and turns it into a usable one. The quiet probes
 * StoredInt, StoredFloat and StoredString detect the kind; the ReadStored functions add ranges,
 * fallbacks and the warning. LogStoredValueReplaced prints the value through those same probes, so
 * a probe that logged through it would recurse.
 */
#include "game/board/save/stored_value.h"

#include <charconv>
#include <cmath>

#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/store/prefs.h"

namespace {

// A key of another kind answers each default with itself.
std::optional<float> StoredFloat(std::string_view key) {
  // Asks twice with different defaults: a missing or mismatched key answers -1 and 1, while a real
  // float answers the same both times. A stored 1.0 gives 1 and 1, so it is not mistaken for a
  // default.
  const float low = engine::Prefs::GetFloat(key, -1.0f);
  const float high = engine::Prefs::GetFloat(key, 1.0f);
  if (low == high) return low;
  // NaN does not equal itself, so a stored NaN needs its own test or it would pass for another
  // kind.
  if (std::isnan(low) && std::isnan(high)) return low;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> StoredString(std::string_view key) {
  // An unlikely default rather than "" keeps an empty stored text distinct from no text. A stored
  // text of exactly one NUL would read as absent.
  const std::string none(1, '\0');
  std::string text = engine::Prefs::GetString(key, none);
  if (text == none) return std::nullopt;
  return text;
}

std::optional<int32_t> StoredInt(std::string_view key) {
  if (!engine::Prefs::HasKey(key)) return std::nullopt;
  // The two-default probe again, at the ends of the range: a stored minimum still answers both
  // calls alike and is returned.
  const int low = engine::Prefs::GetInt(key, std::numeric_limits<int>::min());
  const int high = engine::Prefs::GetInt(key, std::numeric_limits<int>::max());
  if (low != high) return std::nullopt;
  return low;
}

std::string StoredValueText(std::string_view key) {
  if (!engine::Prefs::HasKey(key)) return "";
  if (const std::optional<int32_t> i = StoredInt(key)) return std::to_string(*i);
  if (const std::optional<float> f = StoredFloat(key)) return engine::FormatGeneral15(*f);
  return StoredString(key).value_or("");
}

void LogStoredValueReplaced(std::string_view key, std::string_view why, std::string_view used) {
  engine::Log::Warning("Stored value \"" + std::string(key) + "\" = \"" + StoredValueText(key) + "\" " +
                       std::string(why) + "; read as " + std::string(used));
}

int32_t ReadStoredInt(std::string_view key, int32_t fallback) {
  if (!engine::Prefs::HasKey(key)) return fallback;
  if (const std::optional<int32_t> value = StoredInt(key)) return *value;
  LogStoredValueReplaced(key, "is not a whole number", std::to_string(fallback));
  return fallback;
}

std::optional<int32_t> ReadStoredIntInRange(std::string_view key, int32_t low, int32_t high, std::string_view instead) {
  if (!engine::Prefs::HasKey(key)) return std::nullopt;
  const std::optional<int32_t> value = StoredInt(key);
  if (!value) {
    LogStoredValueReplaced(key, "is not a whole number", instead);
    return std::nullopt;
  }
  // Both bounds count as inside: for 1 to 5, a stored 5 is kept and a 6 is logged and dropped.
  if (*value >= low && *value <= high) return value;
  LogStoredValueReplaced(key, "is outside " + std::to_string(low) + " to " + std::to_string(high), instead);
  return std::nullopt;
}

int32_t ReadStoredIntInRange(std::string_view key, int32_t low, int32_t high, int32_t fallback) {
  // The fallback is not held to the range: with 1 to 5 and a fallback of 0, an absent key gives 0.
  return ReadStoredIntInRange(key, low, high, std::to_string(fallback)).value_or(fallback);
}

int32_t ReadStoredCount(std::string_view key, int32_t high) {
  // An unreadable value is already logged here and comes back as 0, so the negative check does not
  // log it again.
  const int32_t value = ReadStoredInt(key, 0);
  if (value < 0) {
    LogStoredValueReplaced(key, "is negative", "0");
    return 0;
  }
  if (value > high) {
    LogStoredValueReplaced(key, "is above " + std::to_string(high), std::to_string(high));
    return high;
  }
  return value;
}

bool ReadStoredFlag(std::string_view key) {
  const int32_t value = ReadStoredInt(key, 0);
  // A stored 2 reads as false, not as true in the C++ manner.
  if (value == 0 || value == 1) return value == 1;
  LogStoredValueReplaced(key, "is neither 0 nor 1", "0");
  return false;
}

float ReadStoredFraction(std::string_view key, float fallback) {
  if (!engine::Prefs::HasKey(key)) return fallback;
  const std::optional<float> value = StoredFloat(key);
  // NaN fails both comparisons and so falls through to the warning.
  if (value && *value >= 0 && *value <= 1) return *value;
  char shortest[32];
  // The shortest form writes 0.1f as 0.1, without the digits that widening to double brings in.
  // to_chars adds no terminator, so the length comes from the returned pointer.
  const auto written = std::to_chars(shortest, shortest + sizeof shortest, fallback);
  const bool number = value && !std::isnan(*value);
  LogStoredValueReplaced(key, number ? "is outside 0 to 1" : "is not a number",
                         std::string_view(shortest, static_cast<size_t>(written.ptr - shortest)));
  return fallback;
}

float ReadStoredSeconds(std::string_view key, float longest) {
  if (!engine::Prefs::HasKey(key)) return 0;
  const std::optional<float> value = StoredFloat(key);
  // A replaced time is written back, so that the line is not repeated at every start.
  float used = value.value_or(0);
  // This test has to come first: NaN would fail both comparisons below and be returned as good,
  // and positive infinity would be cut to the longest time instead of 0.
  if (!value || !std::isfinite(*value)) {
    LogStoredValueReplaced(key, "is not a number of seconds", "0");
    used = 0;
  } else if (*value < 0) {
    LogStoredValueReplaced(key, "is negative", "0");
    used = 0;
  } else if (*value > longest) {
    LogStoredValueReplaced(key, "is longer than " + engine::FormatGeneral15(longest) + " s",
                           engine::FormatGeneral15(longest));
    used = longest;
  } else {
    return *value;
  }
  // Only replaced values get here; a good one has returned and an absent key is left unwritten.
  engine::Prefs::SetFloat(key, used);
  return used;
}

double ReadStoredNumberText(std::string_view key, double fallback) {
  if (!engine::Prefs::HasKey(key)) return fallback;
  const std::optional<std::string> text = StoredString(key);
  if (const std::optional<double> value = text ? engine::ParseDouble(*text) : std::nullopt) return *value;
  LogStoredValueReplaced(key, "is not a number", engine::FormatGeneral15(fallback));
  return fallback;
}

double ReadStoredAmount(std::string_view key) {
  // Unreadable text is logged inside this call and returns as 0, which passes the check below, so
  // one bad value gives one line.
  const double value = ReadStoredNumberText(key, 0);
  if (std::isfinite(value) && value >= 0) return value;
  LogStoredValueReplaced(key, std::isfinite(value) ? "is negative" : "is not a finite amount", "0");
  return 0;
}

int32_t SaturatingAdd(int32_t count, int32_t by) {
  // The sum is taken in 64 bits because overflow of a signed 32-bit value is undefined. 2147483647
  // + 1 becomes 2147483648 here and is then held at 2147483647.
  const int64_t sum = static_cast<int64_t>(count) + by;
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(sum);
}

std::string ReadStoredText(std::string_view key, std::string_view fallback) {
  if (!engine::Prefs::HasKey(key)) return std::string(fallback);
  // An empty stored text is a valid answer and does not bring in the fallback.
  if (std::optional<std::string> text = StoredString(key)) return std::move(*text);
  LogStoredValueReplaced(key, "is not a text", "\"" + std::string(fallback) + "\"");
  return std::string(fallback);
}
