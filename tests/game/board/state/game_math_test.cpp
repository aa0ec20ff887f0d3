/*
 * Pins the table of coins each weapon tier produces: it starts at 3.5, grows by the factor 3.2f
 * per tier, and is halved for tiers 11 to 504. The expected entries are worked out afresh by
 * Unhalved, and a few rounded figures guard against both being wrong alike. The table is static
 * and shared by the tests, so the fixture clears and refills it around each one.
 */
#include "game/board/state/game_math.h"

#include <gtest/gtest.h>

#include "engine/log.h"

namespace {

class GameMathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // FillList leaves a filled table as it is, so without this a value set by an earlier test
    // would survive.
    GameMath::Clear();
    GameMath::FillList();
  }
  void TearDown() override { GameMath::Clear(); }
};

// 3.5 times the single-precision factor k times, each step in double.
double Unhalved(int k) {
  double value = 3.5;
  // Multiplying step by step in double repeats the table's rounding, which allows exact
  // comparison; std::pow could differ in the last bits.
  for (int i = 0; i < k; ++i) value *= static_cast<double>(3.2f);
  return value;
}

TEST_F(GameMathTest, FactorIsTheWidenedSinglePrecisionValue) {
  EXPECT_DOUBLE_EQ(3.200000047683716, GameMath::WeaponFactor);
  EXPECT_NE(3.2, GameMath::WeaponFactor);
  EXPECT_EQ(3.5, GameMath::WeaponStartValue);
}

TEST_F(GameMathTest, TableHas506EntriesHalvedFrom11To504) {
  ASSERT_EQ(506u, GameMath::minionsProduceList.size());
  for (int k = 0; k <= 505; ++k) {
    // Tier 10 gives about 394065; tier 11 would give 1261008 and is halved to 630504. Entry 505 is
    // whole again.
    const bool halved = k >= 11 && k <= 504;
    EXPECT_EQ(halved ? Unhalved(k) / 2 : Unhalved(k), GameMath::GetCoinsAmountMinionProduce(k)) << "entry " << k;
  }
}

TEST_F(GameMathTest, TellingValues) {
  const std::vector<std::pair<int, double>> cases = {
      {0, 3.5}, {1, 11.2}, {2, 35.84}, {5, 1174.4}, {10, 394065}, {11, 630504}, {504, 6.8965e254},
  };
  for (const auto& [k, approx] : cases) {
    // The ratio is compared because the values run from 3.5 to about 7e254, where no single
    // absolute tolerance would fit.
    EXPECT_NEAR(1.0, GameMath::GetCoinsAmountMinionProduce(k) / approx, 1e-4) << "entry " << k;
  }
  EXPECT_EQ(Unhalved(10), GameMath::GetCoinsAmountMinionProduce(10));
  EXPECT_EQ(Unhalved(11) / 2, GameMath::GetCoinsAmountMinionProduce(11));
  EXPECT_EQ(Unhalved(505), GameMath::GetCoinsAmountMinionProduce(505));
}

TEST_F(GameMathTest, SecondFillKeepsTheTableAndItsChanges) {
  GameMath::SetValueIntoMinionsProduceList(7, 1234.5);
  GameMath::FillList();
  EXPECT_EQ(506u, GameMath::minionsProduceList.size());
  EXPECT_EQ(1234.5, GameMath::GetCoinsAmountMinionProduce(7));
  EXPECT_EQ(Unhalved(8), GameMath::GetCoinsAmountMinionProduce(8));
}

TEST_F(GameMathTest, SetReplacesOneEntry) {
  GameMath::SetValueIntoMinionsProduceList(300, 42.0);
  EXPECT_EQ(42.0, GameMath::GetCoinsAmountMinionProduce(300));
  EXPECT_EQ(Unhalved(299) / 2, GameMath::GetCoinsAmountMinionProduce(299));
  EXPECT_EQ(Unhalved(301) / 2, GameMath::GetCoinsAmountMinionProduce(301));
}

TEST_F(GameMathTest, OutOfRangeTiersLogAndGiveZero) {
  engine::LogCapture log;
  EXPECT_EQ(0.0, GameMath::GetCoinsAmountMinionProduce(506));
  EXPECT_EQ(0.0, GameMath::GetCoinsAmountMinionProduce(-1));
  GameMath::SetValueIntoMinionsProduceList(506, 1.0);
  // A write just past the end must not grow the table.
  EXPECT_EQ(506u, GameMath::minionsProduceList.size());
  EXPECT_TRUE(log.Contains("GameMath: tier 506 out of range (table has 506 entries)"));
  EXPECT_TRUE(log.Contains("GameMath: tier -1 out of range (table has 506 entries)"));
  // Two reads and one write, each logging once.
  EXPECT_EQ(3u, log.Lines().size());
}

TEST_F(GameMathTest, EmptyTableGivesZero) {
  GameMath::Clear();
  engine::LogCapture log;
  EXPECT_EQ(0.0, GameMath::GetCoinsAmountMinionProduce(0));
  EXPECT_TRUE(log.Contains("GameMath: tier 0 out of range (table has 0 entries)"));
}

}  // namespace
