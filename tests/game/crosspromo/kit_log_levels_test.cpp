// The kit's own level keeps its rule; a line it holds back is the promo category's debug detail,
// still with the device key hidden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "game/crosspromo/quarn_log_mask.h"
#include "game/crosspromo/quarn_logs.h"

namespace {

using Kit = QuarnLogs::LogLevel;
using engine::LogLevel;

// One row pairs the kit's own level with the promo category's engine level, because a line has to
// pass both before it is written.
struct KitCase {
  const char* name;
  Kit kit;
  LogLevel promo;
  // "level message" for each line written
  std::vector<std::string> shown;
};

class KitLogLevels : public ::testing::TestWithParam<KitCase> {
 protected:
  // Both levels are static state that outlives a case, so each case puts them back for whatever
  // test runs next in the process.
  void TearDown() override {
    QuarnLogs::SetLevel(Kit::SOME_EVENTS);
    engine::Log::ResetLevels();
  }
};

TEST_P(KitLogLevels, ShowTheKitsLinesAtTheirEngineLevel) {
  QuarnLogs::SetLevel(GetParam().kit);
  engine::Log::SetLevel("promo", GetParam().promo);
  QuarnLogMask::Hide("K3yOfThisDevice");
  // Capture starts after the levels and the key are set, so its entries are just those of the five
  // calls below.
  engine::LogCapture capture;
  QuarnLogs::Log("all udid=K3yOfThisDevice", Kit::ALL_EVENTS);
  QuarnLogs::Log("some", Kit::SOME_EVENTS);
  QuarnLogs::Log("few", Kit::FEW_EVENTS);
  QuarnLogs::LogWarning("warning");
  QuarnLogs::LogError("error");
  std::vector<std::string> shown;
  for (const engine::LogEntry& entry : capture.Entries()) {
    EXPECT_EQ(entry.category, "promo");
    shown.push_back(std::string(engine::LogLevelName(entry.level)) + " " + entry.message);
  }
  EXPECT_EQ(shown, GetParam().shown);
}

// In KitAtFewEvents the kit holds back "some", which turns it into a debug line, and it shows only
// because promo is at Debug. In Defaults the held-back "all" line is a debug line too, but promo
// at Info drops it. Kit::NONE differs: even with promo at Debug nothing is written, errors
// included.
INSTANTIATE_TEST_SUITE_P(
    Cases, KitLogLevels,
    ::testing::Values(
        KitCase{"Defaults", Kit::SOME_EVENTS, LogLevel::Info, {"info some", "info few", "warn warning", "error error"}},
        KitCase{"PromoDebugShowsTheDetail",
                Kit::SOME_EVENTS,
                LogLevel::Debug,
                {"debug all udid=***", "info some", "info few", "warn warning", "error error"}},
        KitCase{"KitAtAllEventsHidesItsWarningsAsItsRuleSays",
                Kit::ALL_EVENTS,
                LogLevel::Info,
                {"info all udid=***", "info some", "info few", "error error"}},
        KitCase{"KitAtFewEvents",
                Kit::FEW_EVENTS,
                LogLevel::Debug,
                {"debug all udid=***", "debug some", "info few", "warn warning", "error error"}},
        KitCase{"KitSilentWritesNothing", Kit::NONE, LogLevel::Debug, {}},
        KitCase{"PromoAtWarn", Kit::SOME_EVENTS, LogLevel::Warning, {"warn warning", "error error"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
