#include "engine/time.h"

#include <gtest/gtest.h>

namespace {

// A day of 1/40 s frames keeps exact time; a plain sum of the frames would drift.
TEST(TimeTest, ADayOfFramesAddsUpToADay) {
  engine::Time::Reset();
  constexpr long kFrames = 3456000;
  for (long i = 0; i < kFrames; ++i) engine::Time::BeginFrame(1.0 / 40.0);
  EXPECT_EQ(engine::Time::frameCount(), kFrames);
  EXPECT_EQ(engine::Time::time(), 86400.0);
  EXPECT_EQ(engine::Time::realtimeSinceStartup(), 86400.0);
  engine::Time::Reset();
}

TEST(TimeTest, TheRunningSumCarriesTheRoundingOfEachStep) {
  struct Case {
    double step;
    long count;
    double total;
  };
  for (const Case c : {Case{0.1, 1000000, 100000.0}, Case{1.0 / 60.0, 5184000, 86400.0}, Case{1e-3, 1000, 1.0}}) {
    engine::RunningSeconds sum;
    for (long i = 0; i < c.count; ++i) sum.Add(c.step);
    EXPECT_EQ(sum.value(), c.total) << c.step;
  }
}

}  // namespace
