#include "game/board/state/utilities.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdio>

#include "engine/number_text.h"
#include "game/board/state/number_notation.h"

namespace {

struct SuffixTable {
  // Both lists share one index: scales[i] belongs to pairs[i], so they must keep the same order
  // and length.
  std::vector<SuffixPair> pairs;
  std::vector<double> scales;  // 10^DecimalValue of each pair
};

// Two-letter suffixes "aa".."az", "ba".."bz", "ca".."cz", "da".."dt", "ea".."eq" stand for
// 10^15, 10^18, ... in steps of 3.
std::vector<SuffixPair> AscendingSuffixPairs() {
  constexpr std::array<char, 5> kFirstLetters = {'a', 'b', 'c', 'd', 'e'};
  constexpr std::array<char, 5> kLastSecondLetters = {'z', 'z', 'z', 't', 'q'};
  std::vector<SuffixPair> pairs = {{0, ""}, {3, "K"}, {6, "M"}, {9, "B"}, {12, "T"}};
  int32_t power = 15;
  for (size_t i = 0; i < kFirstLetters.size(); ++i) {
    // The power carries on across first letters: "az" is 90, "ba" is 93, "dt" is 306 and "eq" is
    // 357.
    for (char second = 'a'; second <= kLastSecondLetters[i]; ++second, power += 3) {
      pairs.push_back({power, std::string{kFirstLetters[i], second}});
    }
  }
  return pairs;
}

SuffixTable BuildSuffixTable() {
  SuffixTable table;
  std::vector<SuffixPair> ascending = AscendingSuffixPairs();
  // Largest power first, so the first pair an amount reaches in NiceCurrencyFormat is also its
  // best match.
  table.pairs.assign(ascending.rbegin(), ascending.rend());
  // Powers from 309 up overflow a double to infinity. They are never divided by, since the
  // logarithm of the largest finite amount is about 308.25.
  for (const SuffixPair& pair : table.pairs) table.scales.push_back(std::pow(10.0, pair.DecimalValue));
  return table;
}

const SuffixTable& Suffixes() {
  static const SuffixTable table = BuildSuffixTable();
  return table;
}

double RoundHalfEven(double value) {
  const double nearest = std::round(value);
  // std::round moves ties away from zero, so they are redone on the half value: 2.5 first gives 3,
  // then 2 * round(1.25) = 2, while 3.5 stays at 4.
  if (std::fabs(nearest - value) == 0.5) return 2.0 * std::round(value / 2.0);
  return nearest;
}

// Two decimals, ties to even, the way amounts are rounded before they are placed; values
// too large to have a fractional part stay as they are.
double RoundToCents(double value) {
  // Written as a negated comparison so that NaN is returned unchanged too.
  if (!(std::fabs(value) < 1e16)) return value;
  return RoundHalfEven(value * 100.0) / 100.0;
}

// Decimal with at least `minDigits` digits; a negative value keeps its sign in front.
std::string PadInteger(int64_t value, int minDigits) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, minDigits - digits.size(), '0');
  // The sign goes on after the zeros, so -5 with two digits reads "-05".
  if (value < 0) digits.insert(0, 1, '-');
  return digits;
}

// The same for a whole-numbered float, which may lie beyond any integer type.
std::string PadWholeFloat(float value, int minDigits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  const double magnitude = std::fabs(static_cast<double>(value));
  std::string digits;
  // Countdowns format their digits every frame: a whole number that fits an integer skips printf.
  if (magnitude < 1e18 && std::floor(magnitude) == magnitude) {
    digits = std::to_string(static_cast<int64_t>(magnitude));
  } else {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0f", magnitude);
    digits = buffer;
  }
  if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, minDigits - digits.size(), '0');
  if (value < 0) digits.insert(0, 1, '-');
  return digits;
}

struct ClockFormat {
  std::string_view name;
  bool withMinutes;
  int leadingDigits;    // minimum digits of the first value
  float fractionScale;  // 10, 100 or 1000; 0 for none
  int fractionDigits;
};

constexpr std::array<ClockFormat, 13> kClockFormats = {{
    {"#0:00", true, 1, 0, 0},
    {"#00:00", true, 2, 0, 0},
    {"0:00.0", true, 1, 10, 1},
    {"0:00.00", true, 1, 100, 2},
    {"0:00.000", true, 1, 1000, 3},
    {"#0:00.0", true, 1, 10, 1},
    {"#0:00.00", true, 1, 100, 2},
    {"#0:00.000", true, 1, 1000, 3},
    {"00.0", false, 2, 10, 1},
    {"00.00", false, 2, 100, 2},
    {"00.000", false, 2, 1000, 3},
    {"#0.0", false, 1, 10, 1},
    {"#00.000", false, 2, 1000, 3},
}};

}  // namespace

const std::vector<SuffixPair>& Utilities::SuffixPairList() { return Suffixes().pairs; }

std::string Utilities::NiceCurrencyFormat(double valueToConvert, int /*round*/) {
  const SuffixTable& table = Suffixes();
  double value = RoundToCents(valueToConvert);
  // An infinite amount shows as the largest finite one rather than as "NaN".
  if (value == INFINITY) value = DBL_MAX;
  // The other notations write what the suffixes would; below the first suffix all agree.
  if (value > 1000 && NumberNotation::Current() == Notation::Scientific) return NumberNotation::Scientific(value);
  if (value > 1000 && NumberNotation::Current() == Notation::Engineering) return NumberNotation::Engineering(value);
  const double magnitude = std::log10(value);
  for (size_t i = 0; i < table.pairs.size(); ++i) {
    if (!(magnitude >= table.pairs[i].DecimalValue)) continue;
    if (value > 1000) {
      return engine::FormatFixed(value / table.scales[i], 2, true) + " " + table.pairs[i].SuffixName;
    }
    return std::to_string(static_cast<int64_t>(RoundHalfEven(value)));
  }
  return "0";
}

std::string Utilities::NiceReadableHoursMinutesSeconds(engine::TimeSpan duration) {
  return std::to_string(duration.Hours()) + "h:" + PadInteger(duration.Minutes(), 2) +
         "m:" + PadInteger(duration.Seconds(), 2) + "s";
}

std::string Utilities::NiceReadableDaysHoursMinutesSeconds(engine::TimeSpan duration) {
  if (duration.Days() <= 0) return NiceReadableHoursMinutesSeconds(duration);
  return std::to_string(duration.Days()) + "d:" + PadInteger(duration.Hours(), 2) +
         "h:" + PadInteger(duration.Minutes(), 2) + "m:" + PadInteger(duration.Seconds(), 2) + "s";
}

std::string Utilities::NiceReadableHoursMinutes(engine::TimeSpan duration) {
  return std::to_string(duration.Hours()) + "h:" + PadInteger(duration.Minutes(), 2) + "m";
}

std::string Utilities::NiceReadableTime2Digit(engine::TimeSpan duration) {
  return std::to_string(duration.Minutes()) + ":" + PadInteger(duration.Seconds(), 2);
}

std::string Utilities::NiceReadableTime(engine::TimeSpan duration) {
  // Hours come from the full tick count rather than the hours field, so a span of 26 hours starts
  // with "26".
  const int64_t wholeHours = duration.ticks / engine::TimeSpan::TicksPerHour;
  return std::to_string(wholeHours) + ":" + PadInteger(duration.Minutes(), 2) + ":" + PadInteger(duration.Seconds(), 2);
}

std::string Utilities::FloatToTime(float toConvert, std::string_view format) {
  for (const ClockFormat& clock : kClockFormats) {
    // The name must match a table entry exactly; a format not listed ends in "error".
    if (clock.name != format) continue;
    const float t = toConvert;
    const float minutes = std::floor(t / 60.0f);
    // For 75.5 with "0:00.00", minutes are 1, seconds are 75 mod 60 = 15 and the fraction is 7550
    // mod 100 = 50, giving "1:15.50".
    const float seconds = std::fmod(std::floor(t), 60.0f);
    const float k = clock.fractionScale;
    // A scale of 0 means no fraction, and fmod by 0 would give NaN, so it is skipped.
    const float fraction = k > 0 ? std::floor(std::fmod(t * k, k)) : 0.0f;
    if (!clock.withMinutes) {
      return PadWholeFloat(seconds, clock.leadingDigits) + ":" + PadWholeFloat(fraction, clock.fractionDigits);
    }
    std::string text = PadWholeFloat(minutes, clock.leadingDigits) + ":" + PadWholeFloat(seconds, 2);
    if (k > 0) text.append(".").append(PadWholeFloat(fraction, clock.fractionDigits));
    return text;
  }
  return "error";
}
