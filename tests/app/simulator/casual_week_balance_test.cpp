// The tables' pacing, checked as the balance simulator plays it: a casual player's first week,
// seed 1, must land in the bands the tables are tuned for (docs/balance.md). It checks the
// tables, not the time it takes.
#include <gtest/gtest.h>

#include <optional>

#include "app/simulator/simulation.h"
#include "support/temp_dir.h"

namespace {

// The marks at the end of simulated day `day` (1 is the first day's evening).
ProgressMarks MarksAfterDay(const SimulationResult& result, int day) {
  ProgressMarks marks;
  for (const TimelineRow& row : result.timeline)
    if (row.at.day <= day) marks = row.state.marks;
  return marks;
}

std::optional<double> FirstPrestigeDay(const SimulationResult& result) {
  for (const Milestone& m : result.milestones)
    if (m.kind == MilestoneKind::Prestige) return m.at.day;
  return std::nullopt;
}

TEST(CasualWeekBalanceTest, TheFirstDayAndTheFirstWeekFallInTheirBands) {
  TempDir folder;
  // Seven days, seed 1, the game's own values.
  const SimulationResult result =
      RunSimulation({.profile = PlayerProfile::Casual, .days = 7, .seed = 1, .dataDir = folder.path() / "player"});
  ASSERT_EQ(result.sessions, 21);

  const ProgressMarks day1 = MarksAfterDay(result, 1);
  EXPECT_GE(day1.highestTier, 20);
  EXPECT_LE(day1.highestTier, 35);
  EXPECT_EQ(day1.tanks, 0);
  EXPECT_LE(day1.level, 40);
  const std::optional<double> firstPrestige = FirstPrestigeDay(result);
  ASSERT_TRUE(firstPrestige.has_value()) << "a prestige within the week";
  EXPECT_LT(*firstPrestige, 3) << "on day 1 to 3";

  const ProgressMarks day7 = MarksAfterDay(result, 7);
  EXPECT_GE(day7.highestTier, 40);
  EXPECT_LE(day7.highestTier, 70);
  EXPECT_GE(day7.tanks, 1);
  EXPECT_LE(day7.tanks, 3);
  EXPECT_LE(day7.level, 150);
}

}  // namespace
