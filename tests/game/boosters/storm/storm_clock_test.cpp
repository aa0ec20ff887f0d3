/*
 * Gives the same seconds to the storm's formatter and to the pinata timer's, which are separate
 * functions, and expects one text from both. The time is rounded to whole seconds before it is
 * split into minutes and seconds.
 */
#include "game/boosters/storm/storm_clock.h"

#include <gtest/gtest.h>

#include "game/boosters/pinata/timer.h"
#include "game/boosters/storm/gems_rain.h"
#include "support/case_name.h"

namespace {

struct ClockCase {
  float seconds;
  const char* text;
};

class StormClockTest : public ::testing::TestWithParam<ClockCase> {};

TEST_P(StormClockTest, BothCountdownsWriteTheSameMinutesAndSeconds) {
  EXPECT_EQ(GemsRain::GemsRain::TimeFormatFromFloat(GetParam().seconds), GetParam().text);
  EXPECT_EQ(Pinata::Timer::TimeFormatFromFloat(GetParam().seconds), GetParam().text);
}

// For example, 179.4 rounds to 179, which is 2 * 60 + 59, and 3725 is 62 * 60 + 5. Negative time
// reads as zero.
INSTANTIATE_TEST_SUITE_P(Cases, StormClockTest,
                         ::testing::Values(ClockCase{180, "03:00"}, ClockCase{179.4f, "02:59"},
                                           ClockCase{0.02f, "00:00"},
                                           // A rounded 60 carries into the minutes instead of reading "00:60".
                                           ClockCase{59.6f, "01:00"}, ClockCase{119.7f, "02:00"},
                                           // Halves go to the even second.
                                           ClockCase{2.5f, "00:02"}, ClockCase{3.5f, "00:04"},
                                           // An hour or more keeps counting minutes instead of wrapping to "00:00".
                                           ClockCase{3600, "60:00"}, ClockCase{3725, "62:05"}, ClockCase{-4, "00:00"}),
                         [](const auto& info) {
                           // The text alone would not be unique, since 0.02 and -4 both read
                           // 00:00, and GoogleTest needs distinct names.
                           return CaseName(info.param.text) + "_from_" + CaseName(info.param.seconds);
                         });

}  // namespace
