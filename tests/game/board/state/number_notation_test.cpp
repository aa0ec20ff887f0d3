/*
 * Compares the text the currency formatter gives for one amount under three notations, through a
 * helper that switches the notation, formats and switches back. A table covers rounding, carries
 * and extremes, and a loop checks the exponents over the range of a double. The chosen notation is
 * shared state, so the tests depend on that switch back.
 */
#include "game/board/state/number_notation.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "game/board/state/utilities.h"

namespace {

// The currency formatter with `notation` chosen, the game's own again afterwards.
std::string Written(Notation notation, double value) {
  NumberNotation::Use(notation);
  // The formatter takes no notation argument, so the text has to be made before the suffixes are
  // put back.
  std::string text = Utilities::NiceCurrencyFormat(value);
  NumberNotation::Use(Notation::Suffixes);
  return text;
}

struct Case {
  double value;
  const char* suffixes;
  const char* scientific;
  const char* engineering;
};

// Small amounts are rounded, not cut: 999.99 gives 1000, though the tie 2.5 goes down to 2. The
// change to a mantissa lies between 1000.004 and 1000.01.
TEST(NumberNotation, EachNotationWritesTheSameAmounts) {
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<Case> cases = {
      // Up to 1000 every notation writes the whole number, as the game does.
      {-5, "0", "0", "0"},
      {0.4, "0", "0", "0"},
      {2.5, "2", "2", "2"},
      {999.99, "1000", "1000", "1000"},
      {1000.004, "1000", "1000", "1000"},
      // Above it, three significant digits.
      {1000.01, "1.00 K", "1.00e3", "1.00e3"},
      {1500, "1.50 K", "1.50e3", "1.50e3"},
      {9996, "10.00 K", "1.00e4", "10.0e3"},  // the mantissa rounds up into the next power
      {12345, "12.35 K", "1.23e4", "12.3e3"},
      {123456, "123.46 K", "1.23e5", "123e3"},
      {999999, "1,000.00 K", "1.00e6", "1.00e6"},  // the suffixes keep their "K"; the others carry
      {1e6, "1.00 M", "1.00e6", "1.00e6"},
      {1.07e7, "10.70 M", "1.07e7", "10.7e6"},
      {1e15, "1.00 aa", "1.00e15", "1.00e15"},
      {4.5e15, "4.50 aa", "4.50e15", "4.50e15"},
      {2.5e16, "25.00 aa", "2.50e16", "25.0e15"},
      {1e300, "1.00 dr", "1.00e300", "1.00e300"},
      {DBL_MAX, "179.77 dt", "1.80e308", "180e306"},
      {inf, "179.77 dt", "1.80e308", "180e306"},  // the largest finite amount
      {std::nan(""), "0", "0", "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Written(Notation::Suffixes, c.value), c.suffixes) << c.value;
    EXPECT_EQ(Written(Notation::Scientific, c.value), c.scientific) << c.value;
    EXPECT_EQ(Written(Notation::Engineering, c.value), c.engineering) << c.value;
  }
}

TEST(NumberNotation, EveryPowerOfTenHasItsExponent) {
  // 2e307 still fits in a double, while 2e308 would overflow to infinity and be written as the
  // largest amount.
  for (int power = 4; power <= 307; ++power) {
    const double value = 2 * std::pow(10.0, power);
    // For power 5 the remainder is 2, so the group is 3 and the mantissa 200: 200e3 in
    // engineering, 2.00e5 in scientific.
    const int group = power - power % 3;
    const std::string mantissa = power % 3 == 0 ? "2.00" : power % 3 == 1 ? "20.0" : "200";
    EXPECT_EQ(Written(Notation::Scientific, value), "2.00e" + std::to_string(power));
    EXPECT_EQ(Written(Notation::Engineering, value), mantissa + "e" + std::to_string(group));
  }
}

TEST(NumberNotation, TheGameStartsWithItsOwnSuffixes) {
  EXPECT_EQ(NumberNotation::Current(), Notation::Suffixes);
  EXPECT_EQ(Utilities::NiceCurrencyFormat(1234567), "1.23 M");
}

}  // namespace
