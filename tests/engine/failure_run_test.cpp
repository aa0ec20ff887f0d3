/*
 * Feeds sequences of successes and failures to a FailureRun and compares the captured log lines
 * exactly. A run's first failure is logged at once, and a count follows when a run of several
 * ends.
 */
#include "engine/failure_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"

namespace engine {
namespace {

// "ok" is a success; anything else a failure with that line.
struct RunCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  std::vector<std::string> outcomes;
  std::vector<std::string> lines;
};

class FailureRunTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(FailureRunTest, ARunIsLoggedOnceAndCountedWhenItEnds) {
  LogCapture log;
  FailureRun run;
  for (const std::string& outcome : GetParam().outcomes) {
    if (outcome == "ok")
      run.Succeeded();
    else
      run.Failed(outcome);
  }
  EXPECT_EQ(log.Lines(), GetParam().lines);
}

// In AnotherFailureEndsTheRun, "refused" closes the run of two "down", so the count line comes
// before "refused". The final success adds nothing, since that run had one failure.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailureRunTest,
    ::testing::Values(RunCase{"OneFailure", {"down", "ok"}, {"down"}},
                      RunCase{"ARunThatGoesOn", {"down", "down", "down"}, {"down"}},
                      RunCase{
                          "ARunThatClears", {"down", "down", "down", "ok", "ok"}, {"down", "down (3 times in a row)"}},
                      RunCase{"AnotherFailureEndsTheRun",
                              {"down", "down", "refused", "ok"},
                              {"down", "down (2 times in a row)", "refused"}},
                      RunCase{"ANewRunAfterASuccess",
                              {"down", "down", "ok", "down", "down", "ok"},
                              {"down", "down (2 times in a row)", "down", "down (2 times in a row)"}},
                      RunCase{"SuccessesAlone", {"ok", "ok"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
