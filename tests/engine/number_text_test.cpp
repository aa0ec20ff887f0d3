/*
 * Checks the conversions between numbers and text: FormatGeneral15 and FormatFixed write doubles,
 * while ParseDouble, ParseInt32 and ParseInt64 read text into optionals that stay empty on refused
 * input. Tables of value and text pairs pin down the exact spelling. Plain tests cover the rest,
 * such as writing a value and reading it again, integer limits, NaN, and a process locale with a
 * decimal comma.
 */
#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

#include "support/case_name.h"

namespace engine {
namespace {

struct GeneralCase {
  double value;
  const char* text;
};

class FormatGeneral15Test : public ::testing::TestWithParam<GeneralCase> {};

TEST_P(FormatGeneral15Test, WritesExpectedText) { EXPECT_EQ(FormatGeneral15(GetParam().value), GetParam().text); }

// The form depends on the decimal exponent after rounding to 15 significant digits: from -4 to 14
// the number is written plainly, otherwise with an exponent of at least two digits. So
// 999999999999999.9 rounds up to 1000000000000000, its exponent becomes 15 and the text is 1E+15,
// while 99999999999999.5 has exactly 15 digits and stays plain. Negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatGeneral15Test,
    ::testing::Values(GeneralCase{0, "0"}, GeneralCase{-0.0, "0"}, GeneralCase{1, "1"}, GeneralCase{-1.5, "-1.5"},
                      GeneralCase{100, "100"}, GeneralCase{0.1, "0.1"}, GeneralCase{0.1 + 0.2, "0.3"},
                      GeneralCase{123.456, "123.456"}, GeneralCase{1.0 / 3, "0.333333333333333"},
                      GeneralCase{2.0 / 3, "0.666666666666667"}, GeneralCase{-2.0 / 3, "-0.666666666666667"},
                      GeneralCase{123456789012345, "123456789012345"}, GeneralCase{1e14, "100000000000000"},
                      GeneralCase{99999999999999.5, "99999999999999.5"}, GeneralCase{1e15, "1E+15"},
                      GeneralCase{999999999999999.9, "1E+15"}, GeneralCase{1234567890123456, "1.23456789012346E+15"},
                      GeneralCase{1.5e20, "1.5E+20"}, GeneralCase{-2.5e33, "-2.5E+33"}, GeneralCase{1e100, "1E+100"},
                      GeneralCase{0.0001, "0.0001"}, GeneralCase{0.000123, "0.000123"}, GeneralCase{0.00001, "1E-05"},
                      GeneralCase{1.25e-5, "1.25E-05"}, GeneralCase{1e-7, "1E-07"},
                      GeneralCase{std::numeric_limits<double>::max(), "1.79769313486232E+308"},
                      GeneralCase{std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
                      GeneralCase{std::nan(""), "NaN"}, GeneralCase{HUGE_VAL, "Infinity"},
                      GeneralCase{-HUGE_VAL, "-Infinity"}),
    [](const auto& info) { return "Of_" + CaseName(info.param.value); });

TEST(NumberTextTest, GeneralTextReadsBackToTheSameValueWhenItHasAtMost15Digits) {
  for (double value : {0.1, 123.456, 1.5e20, 1e-7, -0.000123, 987654321098765.0, 4.2e-300, 1e300}) {
    const std::optional<double> back = ParseDouble(FormatGeneral15(value));
    ASSERT_TRUE(back.has_value()) << FormatGeneral15(value);
    // Exact equality holds because a double in the normal range keeps 15 significant decimal
    // digits through text and back; a tolerance would hide a lost digit.
    EXPECT_EQ(*back, value) << FormatGeneral15(value);
  }
}

TEST(NumberTextTest, GeneralTextReadsBackWithin15SignificantDigits) {
  for (double value : {1.0 / 3, std::acos(-1.0) * 1e40, 1234567890123456789.0, -7.0 / 9 * 1e-9}) {
    const std::optional<double> back = ParseDouble(FormatGeneral15(value));
    ASSERT_TRUE(back.has_value());
    // The quotient makes the check relative, since the values run from below 1e-9 to above 1e40.
    // Rounding at the 15th digit shifts a value by at most 5 parts in 1e15, half of what is
    // allowed here.
    EXPECT_NEAR(*back / value, 1.0, 1e-14);
  }
}

TEST(NumberTextTest, WritingAndReadingIgnoreTheMachineLocale) {
  // Copied into a string because a later setlocale call may overwrite the buffer behind the
  // returned pointer.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  const char* german = std::setlocale(LC_ALL, "de_DE.UTF-8");
  if (german == nullptr) german = std::setlocale(LC_ALL, "de_DE");
  if (german == nullptr) GTEST_SKIP() << "no locale with a decimal comma installed";
  const std::string text = FormatGeneral15(1234.5);
  const std::optional<double> back = ParseDouble("1234.5");
  const std::string fixed = FormatFixed(1234.5, 1, true);
  // The locale belongs to the whole process, so it is put back before the comparisons.
  std::setlocale(LC_ALL, previous.c_str());
  EXPECT_EQ(text, "1234.5");
  EXPECT_EQ(back, 1234.5);
  EXPECT_EQ(fixed, "1,234.5");
}

struct ParseCase {
  const char* text;
  std::optional<double> value;
};

class ParseDoubleTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseDoubleTest, ReadsOnlyWholeNumbers) {
  const std::optional<double> parsed = ParseDouble(GetParam().text);
  // Stops the test on a mismatch, so that below both optionals are full or both are empty and one
  // check covers both dereferences.
  ASSERT_EQ(parsed.has_value(), GetParam().value.has_value()) << GetParam().text;
  if (parsed) {
    EXPECT_EQ(*parsed, *GetParam().value) << GetParam().text;
  }
}

// Refused are surrounding spaces, a leading plus, group separators, hex and other spellings of
// infinity and NaN, so grouped FormatFixed output such as 1,234.5 does not read back. A digit is
// needed, which lets .5 through but not a lone point. A number too large for a double, as 1e400,
// gives no value instead of infinity.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseDoubleTest,
    ::testing::Values(ParseCase{"42", 42}, ParseCase{"-0.5", -0.5}, ParseCase{"1.5E+20", 1.5e20},
                      ParseCase{"1E-07", 1e-7}, ParseCase{"2.5e3", 2500}, ParseCase{".5", 0.5}, ParseCase{"0", 0},
                      ParseCase{"123456789012345", 123456789012345.0}, ParseCase{"Infinity", HUGE_VAL},
                      ParseCase{"-Infinity", -HUGE_VAL}, ParseCase{"", std::nullopt}, ParseCase{" 1", std::nullopt},
                      ParseCase{"1 ", std::nullopt}, ParseCase{"+1", std::nullopt}, ParseCase{"1,5", std::nullopt},
                      ParseCase{"1.5x", std::nullopt}, ParseCase{"-", std::nullopt}, ParseCase{".", std::nullopt},
                      ParseCase{"--1", std::nullopt}, ParseCase{"E5", std::nullopt}, ParseCase{"1E", std::nullopt},
                      ParseCase{"inf", std::nullopt}, ParseCase{"nan", std::nullopt},
                      ParseCase{"infinity", std::nullopt}, ParseCase{"0x10", std::nullopt},
                      ParseCase{"1e400", std::nullopt}, ParseCase{"1,234.5", std::nullopt}),
    [](const auto& info) { return "Text_" + CaseName(info.param.text); });

TEST(NumberTextTest, ParsesNaNText) {
  // NaN differs from itself, so it cannot sit in the table above, whose check is equality.
  const std::optional<double> parsed = ParseDouble("NaN");
  ASSERT_TRUE(parsed.has_value());
  EXPECT_TRUE(std::isnan(*parsed));
}

TEST(NumberTextTest, ParseInt32AcceptsWholeInRangeIntegersOnly) {
  // The two limits and their neighbours one step outside show that overflow is refused, not
  // wrapped or clamped.
  const std::vector<std::pair<const char*, std::optional<int32_t>>> cases = {
      {"0", 0},
      {"-17", -17},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"", std::nullopt},
      {"+1", std::nullopt},
      {"1.0", std::nullopt},
      {" 1", std::nullopt},
      {"1a", std::nullopt},
      {"-", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ParseInt32(text), expected) << text;
}

TEST(NumberTextTest, ParseInt64CoversTheFullRange) {
  EXPECT_EQ(ParseInt64("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(ParseInt64("9223372036854775807"), INT64_MAX);
  EXPECT_EQ(ParseInt64("9223372036854775808"), std::nullopt);
}

struct FixedCase {
  double value;
  // A negative count acts as 0: 7.6 with -2 gives 8.
  int decimals;
  bool groups;
  const char* text;
};

class FormatFixedTest : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FormatFixedTest, WritesExpectedText) {
  const FixedCase& c = GetParam();
  EXPECT_EQ(FormatFixed(c.value, c.decimals, c.groups), c.text) << c.value;
}

// Ties go away from zero, judged on the stored binary value: 0.125 is exact and gives 0.13, but
// 1.005 is stored slightly below its decimal form and gives 1.00. Rounding comes before grouping,
// so 999999.5 becomes 1000000 and then 1,000,000. A negative number that rounds to zero drops its
// minus sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatFixedTest,
    ::testing::Values(FixedCase{1234567.891, 2, true, "1,234,567.89"}, FixedCase{1234567.891, 2, false, "1234567.89"},
                      FixedCase{0.125, 2, false, "0.13"}, FixedCase{-0.125, 2, false, "-0.13"},
                      FixedCase{2.5, 0, false, "3"}, FixedCase{-2.5, 0, false, "-3"}, FixedCase{0.5, 0, false, "1"},
                      FixedCase{1.5, 0, false, "2"}, FixedCase{1.005, 2, false, "1.00"},
                      FixedCase{9.995, 2, false, "9.99"}, FixedCase{999.995, 2, true, "1,000.00"},
                      FixedCase{999999.5, 0, true, "1,000,000"}, FixedCase{-0.001, 2, false, "0.00"},
                      FixedCase{-0.4, 0, false, "0"}, FixedCase{0, 0, true, "0"}, FixedCase{123, 0, true, "123"},
                      FixedCase{1234, 0, true, "1,234"}, FixedCase{-1234, 0, true, "-1,234"},
                      FixedCase{123456, 1, true, "123,456.0"}, FixedCase{12, 3, false, "12.000"},
                      FixedCase{1e21, 0, true, "1,000,000,000,000,000,000,000"}, FixedCase{7.6, -2, false, "8"},
                      FixedCase{std::nan(""), 2, true, "NaN"}, FixedCase{-HUGE_VAL, 2, true, "-Infinity"}),
    [](const auto& info) {
      // 1234567.891 appears both grouped and ungrouped, and gtest needs distinct names, so the
      // settings are part of the name.
      const FixedCase& c = info.param;
      return CaseName(c.value) + "_to" + CaseName(std::to_string(c.decimals)) + (c.groups ? "_grouped" : "");
    });

}  // namespace
}  // namespace engine
