// What a balance check asks of a simulation's result: the state after a day, the day a mark was reached.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "app/simulator/milestones.h"
#include "app/simulator/timeline.h"

namespace {

// Checks the lookups on hand-made data, without running a simulation. RowAt sets just the day and
// highest tier, which is what the row lookup test compares; milestones come from a MilestoneWatch
// fed with marks in day order. Both lookups return null when nothing qualifies.
TimelineRow RowAt(double day, int32_t tier) {
  TimelineRow row;
  row.at.day = day;
  row.state.marks.highestTier = tier;
  return row;
}

TEST(SimulationQueries, TheStateAfterADayIsItsLastRow) {
  const std::vector<TimelineRow> rows = {RowAt(0.34, 5), RowAt(0.84, 20), RowAt(1.34, 30), RowAt(1.84, 41)};
  // The first row is at 0.34, so no state exists yet at 0.3.
  EXPECT_EQ(LastRowBefore(rows, 0.3), nullptr);
  ASSERT_NE(LastRowBefore(rows, 1), nullptr);
  EXPECT_EQ(LastRowBefore(rows, 1)->state.marks.highestTier, 20);
  EXPECT_EQ(LastRowBefore(rows, 1.34)->state.marks.highestTier, 20) << "a row at the day's moment is after it";
  EXPECT_EQ(LastRowBefore(rows, 7)->state.marks.highestTier, 41);
}

TEST(SimulationQueries, AMarkIsReachedByItsFirstMilestoneAtOrAboveIt) {
  MilestoneWatch watch;
  std::vector<Milestone> milestones;
  ProgressMarks marks;
  PlayMoment at;
  for (const auto& [day, tier, tanks] :
       std::vector<std::tuple<double, int32_t, int32_t>>{{0.34, 3, 0}, {0.35, 3, 0}, {0.84, 9, 1}, {1.5, 12, 1}}) {
    marks.highestTier = tier;
    marks.tanks = tanks;
    at.day = day;
    // Day 0.35 repeats the marks of 0.34, so it has no news. This is asked before Look takes the
    // marks in.
    ASSERT_EQ(watch.HasNews(marks), day != 0.35);
    watch.Look(marks, at, milestones);
  }
  // Day 0.84 adds two milestones at once, a tier and a tank: 1 + 0 + 2 + 1 = 4.
  ASSERT_EQ(milestones.size(), 4u) << "tier 3, tier 9, the first tank, tier 12";
  ASSERT_NE(FirstReaching(milestones, MilestoneKind::Tier, 8), nullptr);
  EXPECT_EQ(FirstReaching(milestones, MilestoneKind::Tier, 8)->at.day, 0.84) << "tier 9 is past 8";
  EXPECT_EQ(FirstReaching(milestones, MilestoneKind::Tank, 1)->at.day, 0.84);
  EXPECT_EQ(FirstReaching(milestones, MilestoneKind::Tank, 2), nullptr);
  EXPECT_EQ(FirstReaching(milestones, MilestoneKind::Prestige, 1), nullptr);
}

}  // namespace
