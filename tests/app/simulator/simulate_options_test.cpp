// The simulator's command line: what it needs and what goes only with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/options.h"

namespace {

// Feeds command lines to ParseOptions and checks what comes back. Refused lines are table entries
// run through one parameterised test, which expects no options and the exact error text, so a
// reworded message must be changed here as well. A single accepted line checks that each value
// lands in its own field. An entry's name becomes part of the test's name, so it must be unique
// and hold only letters, digits and underscores.
struct BadLine {
  std::string name;
  std::vector<std::string> args;
  std::string error;
};

class SimulateOptionsRefused : public ::testing::TestWithParam<BadLine> {};

TEST_P(SimulateOptionsRefused, WithItsReason) {
  const ParseResult parsed = ParseOptions(GetParam().args);
  EXPECT_FALSE(parsed.options);
  EXPECT_EQ(parsed.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SimulateOptionsRefused,
    ::testing::Values(BadLine{"UnknownProfile",
                              {"--simulate", "sometimes", "--out", "d"},
                              "--simulate is casual, engaged, no-videos or always-on"},
                      BadLine{"NoOut", {"--simulate", "casual", "--days", "3"}, "--simulate needs --out DIR"},
                      BadLine{"DaysAlone", {"--days", "3"}, "--days, --compare and --out go with --simulate"},
                      BadLine{
                          "CompareAlone", {"--compare", "b.json"}, "--days, --compare and --out go with --simulate"},
                      BadLine{"NoDays",
                              {"--simulate", "casual", "--days", "0", "--out", "d"},
                              "--days needs a whole number of days from 1 to 3650"},
                      BadLine{"PartOfADay",
                              {"--simulate", "casual", "--days", "1.5", "--out", "d"},
                              "--days needs a whole number of days from 1 to 3650"}),
    [](const ::testing::TestParamInfo<BadLine>& info) { return info.param.name; });

// Nothing here creates a.json, b.json or runs/a, so parsing must succeed on the names alone.
TEST(SimulateOptions, ReadsTheProfileDaysDocumentsAndFolder) {
  const ParseResult parsed = ParseOptions({"--simulate", "no-videos", "--days", "30", "--seed", "7", "--config",
                                           "a.json", "--compare", "b.json", "--out", "runs/a"});
  // Stops the test before empty options are dereferenced, and prints the parser's reason.
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_EQ(parsed.options->simulate, PlayerProfile::NoVideos);
  EXPECT_EQ(parsed.options->days, 30);
  EXPECT_EQ(parsed.options->seed, 7u);
  EXPECT_EQ(parsed.options->game.configFile, "a.json");
  EXPECT_EQ(parsed.options->compareConfig, "b.json");
  EXPECT_EQ(parsed.options->outDir, "runs/a");
}

}  // namespace
