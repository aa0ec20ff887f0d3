/*
 * Turns setting texts into typed values and builds the warning for a text that is refused. The
 * readers take the whole text or nothing, so a trailing character or a space is enough to fail.
 * OfItsKind runs the reader for a kind and keeps only whether it succeeded, while the two log
 * functions share one line format.
 */
#include "game/config/value_reading.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "engine/log.h"

namespace Configuration {
namespace {

// `lower` must already be in lower case, as only `text` is folded. The sizes are compared first
// because std::equal reads as many characters from `lower` as `text` has.
bool EqualsInAnyCase(std::string_view text, std::string_view lower) {
  return text.size() == lower.size() && std::equal(text.begin(), text.end(), lower.begin(), [](char a, char b) {
           // The cast matters: std::tolower is undefined for a negative char.
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

}  // namespace

bool ReadBoolean(std::string_view text) { return EqualsInAnyCase(text, "true"); }

std::optional<int> ReadInteger(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12x" stops before the x and 3000000000 sets ec, so both give nullopt.
  if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<double> ReadDecimal(std::string_view text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // from_chars also accepts "inf" and "nan", which the isfinite test turns away.
  if (ec != std::errc{} || end != text.data() + text.size() || text.empty() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::optional<bool> ReadTrueOrFalse(std::string_view text) {
  if (EqualsInAnyCase(text, "true")) return true;
  if (EqualsInAnyCase(text, "false")) return false;
  return std::nullopt;
}

bool OfItsKind(ValueKind kind, std::string_view text) {
  switch (kind) {
    case ValueKind::Boolean:
      return ReadTrueOrFalse(text).has_value();
    case ValueKind::Integer:
      return ReadInteger(text).has_value();
    case ValueKind::Decimal: {
      const std::optional<double> value = ReadDecimal(text);
      // 1e39 is a finite double but exceeds the largest float, about 3.4e38, so it is refused
      // here.
      return value && std::abs(*value) <= static_cast<double>(std::numeric_limits<float>::max());
    }
  }
  return false;
}

std::string_view KindName(ValueKind kind) {
  switch (kind) {
    case ValueKind::Boolean:
      return "true or false";
    case ValueKind::Integer:
      return "a whole number";
    case ValueKind::Decimal:
      return "a number";
  }
  return "a number";
}

void LogRefusedValue(std::string_view key, std::string_view text, std::string_view what, std::string_view outcome) {
  engine::Log::Warning("Configuration: " + engine::Quoted(key) + " = " + engine::Quoted(text) + " is not " +
                       std::string(what) + "; " + std::string(outcome));
}

void LogNotOfItsKind(std::string_view key, std::string_view text, ValueKind kind, std::string_view outcome) {
  LogRefusedValue(key, text, KindName(kind), outcome);
}

}  // namespace Configuration
