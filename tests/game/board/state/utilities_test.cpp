/*
 * Fixes the exact texts and orders that the display helpers produce: currency with suffixes,
 * durations, second counts in a chosen format, and list shuffling. Most tests are tables of input
 * and expected text, with the values placed on either side of a rounding or unit boundary. The
 * shuffle tests depend on the engine's shared random generator, so they seed it before drawing
 * from it.
 */
#include "game/board/state/utilities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <locale>
#include <map>
#include <numeric>
#include <set>

namespace {

using engine::TimeSpan;

// Folds the parts into seconds and then ticks: Span(1, 2, 3, 4) is 26 hours, 1563 minutes, 93784
// seconds.
TimeSpan Span(int64_t days, int64_t hours, int64_t minutes, int64_t seconds) {
  return {(((days * 24 + hours) * 60 + minutes) * 60 + seconds) * TimeSpan::TicksPerSecond};
}

TEST(NiceCurrencyFormat, Table) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // The value is first rounded to two decimals, and a suffix starts only above 1000: 1000.004
  // becomes 1000.00 and stays plain, while 1000.01 gets "K". Negative values and NaN give "0", and
  // infinity reads like the largest double.
  const std::vector<std::pair<double, std::string>> cases = {
      {0.4, "0"},
      {0.5, "0"},
      {0.999, "1"},  // rounds to 1.00 before the table search
      {1, "1"},
      {2.5, "2"},  // ties to even
      {3.5, "4"},
      {2.499, "2"},  // 2.50 after the first rounding, then to even
      {999.99, "1000"},
      {1000, "1000"},
      {1000.004, "1000"},
      {1000.01, "1.00 K"},
      {1001, "1.00 K"},
      {1500, "1.50 K"},
      {999999, "1,000.00 K"},  // mantissa rounds up without moving to "M"
      {1e6, "1.00 M"},
      {1234567, "1.23 M"},
      {1e9, "1.00 B"},
      {123456789012, "123.46 B"},
      {1e12, "1.00 T"},
      {1e15, "1.00 aa"},
      {2.5e16, "25.00 aa"},
      {1e18, "1.00 ab"},
      {1e300, "1.00 dr"},
      {1e306, "1.00 dt"},
      {DBL_MAX, "179.77 dt"},
      {inf, "179.77 dt"},
      {0, "0"},
      {-0.0, "0"},
      {-5, "0"},
      {-1e20, "0"},
      {-inf, "0"},
      {nan, "0"},
  };
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(expected, Utilities::NiceCurrencyFormat(value)) << "value " << value;
  }
}

// Callers may pass any of these digit counts, but the two decimals with a suffix and the whole
// number without one stay as they are.
TEST(NiceCurrencyFormat, RoundArgumentHasNoEffect) {
  for (int round : {0, 1, 2, 5}) {
    EXPECT_EQ("1.50 K", Utilities::NiceCurrencyFormat(1500, round));
    EXPECT_EQ("2", Utilities::NiceCurrencyFormat(2.5, round));
  }
}

TEST(NiceCurrencyFormat, EverySuffixIsReachedAtItsPower) {
  for (const SuffixPair& pair : Utilities::SuffixPairList()) {
    // Power 0 has an empty suffix, and 2e309 is beyond the range of double, so the powers from 309
    // to 357 cannot be reached by a finite value.
    if (pair.DecimalValue < 3 || pair.DecimalValue > 306) continue;
    const double value = 2 * std::pow(10.0, pair.DecimalValue);
    EXPECT_EQ("2.00 " + pair.SuffixName, Utilities::NiceCurrencyFormat(value)) << pair.DecimalValue;
  }
}

// Separators stay "." and "," even when the program's locale says otherwise.
TEST(NiceCurrencyFormat, IgnoresTheGlobalLocale) {
  struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
  };
  // The locale owns the facet and deletes it with its last reference. The global locale is shared
  // by the process, so it is put back before the first expectation.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  const std::string text = Utilities::NiceCurrencyFormat(1234567891);
  std::locale::global(previous);
  EXPECT_EQ("1.23 B", text);
  EXPECT_EQ("1,000.00 K", Utilities::NiceCurrencyFormat(999999));
}

TEST(SuffixPairList, HoldsAllPowersFromLargestDown) {
  const std::vector<SuffixPair>& pairs = Utilities::SuffixPairList();
  ASSERT_EQ(120u, pairs.size());
  for (size_t i = 0; i < pairs.size(); ++i) {
    // 120 entries in steps of three run from 357 down to 0, at index 119. A search from the front
    // therefore meets the largest power first.
    EXPECT_EQ(357 - 3 * static_cast<int>(i), pairs[i].DecimalValue) << i;
  }
  const std::map<size_t, std::string> named = {{0, "eq"},  {16, "ea"}, {17, "dt"}, {36, "da"}, {37, "cz"},
                                               {62, "ca"}, {63, "bz"}, {88, "ba"}, {89, "az"}, {114, "aa"},
                                               {115, "T"}, {116, "B"}, {117, "M"}, {118, "K"}, {119, ""}};
  for (const auto& [index, name] : named) EXPECT_EQ(name, pairs[index].SuffixName) << index;
  std::set<std::string> names;
  for (const SuffixPair& pair : pairs) names.insert(pair.SuffixName);
  EXPECT_EQ(pairs.size(), names.size());
  // The letters go from "dt" at 306 straight to "ea" at 309, so the name that would follow "dt"
  // must not turn up.
  EXPECT_EQ(0u, names.count("du"));
  // The same address on a second call shows that the list is shared and not built anew, so
  // references to it stay valid.
  EXPECT_EQ(&pairs, &Utilities::SuffixPairList());
}

TEST(ClockFormatters, DurationTexts) {
  // One span with a day in it separates the formatters: those that start with hours or minutes
  // drop the larger parts, giving 2h or 3:04, while NiceReadableTime folds the day into its hours
  // and gives 26.
  const TimeSpan d = Span(1, 2, 3, 4);
  EXPECT_EQ("1d:02h:03m:04s", Utilities::NiceReadableDaysHoursMinutesSeconds(d));
  EXPECT_EQ("2h:03m:04s", Utilities::NiceReadableHoursMinutesSeconds(d));
  EXPECT_EQ("2h:03m", Utilities::NiceReadableHoursMinutes(d));
  EXPECT_EQ("3:04", Utilities::NiceReadableTime2Digit(d));
  EXPECT_EQ("26:03:04", Utilities::NiceReadableTime(d));

  const TimeSpan short_ = Span(0, 3, 5, 9);
  EXPECT_EQ("3h:05m:09s", Utilities::NiceReadableHoursMinutesSeconds(short_));
  // With no whole day the day part is left out, so this formatter gives the same text as the hours
  // one.
  EXPECT_EQ("3h:05m:09s", Utilities::NiceReadableDaysHoursMinutesSeconds(short_));
  EXPECT_EQ("3h:05m", Utilities::NiceReadableHoursMinutes(short_));
  EXPECT_EQ("5:09", Utilities::NiceReadableTime2Digit(short_));
  EXPECT_EQ("3:05:09", Utilities::NiceReadableTime(short_));

  const TimeSpan zero{};
  EXPECT_EQ("0h:00m:00s", Utilities::NiceReadableDaysHoursMinutesSeconds(zero));
  EXPECT_EQ("0:00", Utilities::NiceReadableTime2Digit(zero));
  EXPECT_EQ("0:00:00", Utilities::NiceReadableTime(zero));

  // Whole total hours, days included; fractions of a second are dropped.
  EXPECT_EQ("250:59:59", Utilities::NiceReadableTime(Span(10, 10, 59, 59) + TimeSpan{TimeSpan::TicksPerSecond - 1}));
}

TEST(FloatToTime, Table) {
  struct Case {
    float seconds;
    const char* format;
    const char* expected;
  };
  // Seconds and fractions are cut off, not rounded, so 75.9 gives 1:15. The formats without a
  // minutes part write a colon before the fraction, as in "07:5", even though the format itself
  // has a point.
  const std::vector<Case> cases = {
      {75.9f, "#0:00", "1:15"},        {75.0f, "#00:00", "01:15"},
      {3600.0f, "#0:00", "60:00"},     {5.5f, "0:00.0", "0:05.5"},
      {65.25f, "0:00.00", "1:05.25"},  {65.125f, "0:00.000", "1:05.125"},
      {605.5f, "#0:00.0", "10:05.5"},  {3.25f, "#0:00.00", "0:03.25"},
      {3.5f, "#0:00.000", "0:03.500"}, {7.5f, "00.0", "07:5"},
      {5.5f, "00.00", "05:50"},        {7.125f, "00.000", "07:125"},
      {7.5f, "#0.0", "7:5"},           {7.125f, "#00.000", "07:125"},
      {125.0f, "00.00", "05:00"},                                      // seconds wrap at a minute
      {0.0f, "0:00.000", "0:00.000"},  {1.15f, "0:00.00", "0:01.15"},  // single precision: 1.15f * 100 is exactly 115
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, Utilities::FloatToTime(c.seconds, c.format)) << c.seconds << " " << c.format;
  }
}

TEST(FloatToTime, UnknownFormatGivesError) {
  // Formats are matched as whole strings: a trailing space or a missing "#" is enough to give
  // "error".
  for (const char* format : {"", "0:00", "#0:00 ", "hh:mm", "000.0"}) {
    EXPECT_EQ("error", Utilities::FloatToTime(12.5f, format)) << format;
  }
}

std::vector<int> Shuffled(uint32_t seed, int count) {
  // Seeding right before the shuffle makes the order depend on the seed and count alone, whatever
  // earlier tests drew.
  engine::Random::InitState(seed);
  std::vector<int> list(count);
  std::iota(list.begin(), list.end(), 0);
  Utilities::Shuffle(list);
  return list;
}

TEST(Shuffle, IsAPermutationRepeatableBySeed) {
  const std::vector<int> first = Shuffled(7, 50);
  EXPECT_EQ(first, Shuffled(7, 50));
  EXPECT_NE(first, Shuffled(8, 50));
  std::vector<int> sorted = first;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 50; ++i) EXPECT_EQ(i, sorted[i]);
  EXPECT_NE(sorted, first);
}

TEST(Shuffle, ShortListsStayAsTheyAre) {
  std::vector<int> empty;
  Utilities::Shuffle(empty);
  EXPECT_TRUE(empty.empty());
  std::vector<std::string> one = {"a"};
  Utilities::Shuffle(one);
  EXPECT_EQ(std::vector<std::string>{"a"}, one);
}

// Every order of three elements comes up about equally often.
TEST(Shuffle, IsUniform) {
  // A fixed seed gives the same counts on every run, so the tolerance below cannot fail by chance.
  engine::Random::InitState(12345);
  std::map<std::vector<int>, int> seen;
  constexpr int kRuns = 60000;
  for (int run = 0; run < kRuns; ++run) {
    std::vector<int> list = {0, 1, 2};
    Utilities::Shuffle(list);
    ++seen[list];
  }
  ASSERT_EQ(6u, seen.size());
  for (const auto& [order, count] : seen) {
    // Each order should come up 10000 times, give or take 1000. Swapping every element with any
    // position would give shares of 4/27 or 5/27, about 8889 or 11111, and both miss that band.
    EXPECT_NEAR(kRuns / 6, count, kRuns / 60) << order[0] << order[1] << order[2];
  }
}

}  // namespace
