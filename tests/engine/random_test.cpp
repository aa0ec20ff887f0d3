/*
 * Checks a seeded random source that the whole process shares through static calls. InitState
 * fixes the sequence, so each test seeds first and its outcome repeats from run to run. The tests
 * then look at bounds, at coverage of a range and at whether a seed gives the same draws again.
 */
#include "engine/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace engine {
namespace {

TEST(RandomTest, IntRangeGivesMinWhenUpperBoundIsNotAbove) {
  Random::InitState(1);
  // An empty or reversed integer range is no error and gives min, while the float overload takes
  // its bounds in either order.
  const std::vector<std::pair<int, int>> ranges = {{5, 5}, {5, 3}, {-1, -10}, {0, 0}, {INT_MAX, INT_MIN}};
  for (auto [min, max] : ranges) EXPECT_EQ(Random::Range(min, max), min) << min << ".." << max;
}

TEST(RandomTest, IntRangeExcludesUpperBoundAndReachesEveryOtherValue) {
  Random::InitState(7);
  std::set<int> seen;
  // With five values and 2000 draws, an even source has next to no chance of missing one.
  for (int i = 0; i < 2000; ++i) {
    const int value = Random::Range(-2, 3);
    ASSERT_GE(value, -2);
    ASSERT_LT(value, 3);
    seen.insert(value);
  }
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST(RandomTest, IntRangeOfOneValueAlwaysGivesIt) {
  Random::InitState(3);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(Random::Range(4, 5), 4);
}

TEST(RandomTest, IntRangeSpanningAllIntsStaysInRange) {
  Random::InitState(11);
  bool sawNegative = false;
  bool sawPositive = false;
  for (int i = 0; i < 200; ++i) {
    // The span is 4294967295, which does not fit an int, so computing max - min in int would
    // overflow.
    const int value = Random::Range(INT_MIN, INT_MAX);
    ASSERT_LT(value, INT_MAX);
    sawNegative |= value < 0;
    sawPositive |= value > 0;
  }
  EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(RandomTest, FloatRangeStaysWithinBothBoundsInEitherOrder) {
  Random::InitState(5);
  for (int i = 0; i < 1000; ++i) {
    const float up = Random::Range(1.5f, 2.5f);
    ASSERT_GE(up, 1.5f);
    ASSERT_LE(up, 2.5f);
    const float down = Random::Range(5.0f, -1.0f);
    ASSERT_GE(down, -1.0f);
    ASSERT_LE(down, 5.0f);
  }
  EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomTest, ValueLiesInUnitInterval) {
  Random::InitState(9);
  float low = 1;
  float high = 0;
  for (int i = 0; i < 1000; ++i) {
    const float value = Random::Value();
    ASSERT_GE(value, 0.0f);
    ASSERT_LE(value, 1.0f);
    low = std::min(low, value);
    high = std::max(high, value);
  }
  EXPECT_LT(low, 0.05f);
  EXPECT_GT(high, 0.95f);
}

// Reseeds on entry, so one call does not depend on another. Integer, unit and float draws are
// mixed to show that all three follow the seed; the fractions are scaled to a million so that
// small differences survive the cast.
std::vector<int> Draws(uint32_t seed) {
  Random::InitState(seed);
  std::vector<int> draws;
  for (int i = 0; i < 20; ++i) draws.push_back(Random::Range(0, 1000));
  draws.push_back(static_cast<int>(Random::Value() * 1e6f));
  draws.push_back(static_cast<int>(Random::Range(0.0f, 1e6f)));
  return draws;
}

TEST(RandomTest, SameSeedRepeatsTheSequenceAndOtherSeedsDiffer) {
  EXPECT_EQ(Draws(42), Draws(42));
  EXPECT_NE(Draws(42), Draws(43));
}

}  // namespace
}  // namespace engine
