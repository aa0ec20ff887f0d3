// The program's log file names each line's category and keeps to the levels of --log-level: a refused
// promotion picture can be read alone, the kit's detail comes only when asked for, a bad value ends the
// run before it starts.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/child_process.h"
#include "engine/files.h"
#include "engine/log.h"
#include "promo_server.h"
#include "support/temp_dir.h"

namespace {

// Each test first tells the server what to reply, then calls Play, because the child process
// fetches its configuration and pictures while it runs. What the tests judge is the log file the
// child leaves, searched line by line once it has exited.
class LogLevelRun : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.Start()); }
  void TearDown() override { server.Stop(); }

  // Plays `seconds` of real time in a fresh data folder against the loopback promotion server and
  // returns the lines of its log file.
  std::vector<std::string> Play(const std::string& seconds, const std::vector<std::string>& levels) {
    std::vector<std::string> args = {IA_PROGRAM, "--headless", "--realtime", "--seconds",  seconds,
                                     "--seed",   "3",          "--data-dir", data.string()};
    // The options go after the fixed ones, so a test can give --log-level several times; an empty
    // list leaves the program's default levels in force.
    args.insert(args.end(), levels.begin(), levels.end());
    int rc = -1;
    e2e::RunAndRead(args,
                    {"LANG=en_US.UTF-8", "LC_ALL=", "IDLE_ARMORY_PROMO_BASE_URL=" + server.Base(),
                     "IDLE_ARMORY_PROMO_APPLE_APP_ID=42"},
                    dir.path() / "run.log", &rc);
    // ASSERT_EQ cannot stand in a function that returns a value, so a failed run is only recorded
    // here, with the child's printed output as the message, and its lines are still returned.
    EXPECT_EQ(rc, 0) << engine::ReadFile(dir.path() / "run.log").value_or("");
    // A missing log reads as no lines, and a loop over no lines checks nothing; that is why the
    // tests also look for lines that must be there.
    std::istringstream in(engine::ReadFile(data / engine::Log::FileName).value_or(""));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // The whole line has to match, so the right message under another level or category does not
  // count.
  static bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  TempDir dir;
  // Built from dir, so it must be declared after it. The folder is not created here; the bad-level
  // test relies on that.
  std::filesystem::path data = dir.path() / "data";
  promo::PromoServer server;
};

TEST_F(LogLevelRun, EveryLineNamesItsCategoryAndTheKitsDetailStaysOutByDefault) {
  server.ServeDemoMedia();
  server.SetConfigReply(server.DemoConfig());
  const std::vector<std::string> lines = Play("2", {});
  // Debug is not among the levels, so one "[debug] [promo] Checking cache..." in the default run
  // already fails the match.
  static const std::regex kLine(R"(^\[(info|warn|error)\] \[[a-z]+\] .+$)");
  for (const std::string& line : lines) EXPECT_TRUE(std::regex_match(line, kLine)) << line;
  EXPECT_TRUE(Has(lines, "[info] [services] Terms of Service has been accepted: False"));
  EXPECT_TRUE(Has(lines, "[info] [notifications] Reminder written to reminders.json for 900 s from now"));
  EXPECT_TRUE(Has(lines, "[info] [save] SaveToKeeper1"));
  EXPECT_TRUE(Has(lines, "[info] [promo] Found 2 interstitial placements"));
  // The pattern above rules this text out at debug level; this line rules it out at info level.
  EXPECT_FALSE(Has(lines, "[info] [promo] Checking cache..."));
}

TEST_F(LogLevelRun, PromoDebugAddsTheKitsDetail) {
  server.ServeDemoMedia();
  server.SetConfigReply(server.DemoConfig());
  const std::vector<std::string> lines = Play("2", {"--log-level", "promo=debug"});
  EXPECT_TRUE(Has(lines, "[debug] [promo] Checking cache..."));
  EXPECT_TRUE(Has(lines, "[info] [promo] Found 2 interstitial placements"));
  EXPECT_TRUE(Has(lines, "[info] [save] SaveToKeeper1"));
}

TEST_F(LogLevelRun, ARefusedPictureCanBeReadWithoutEveryOtherLine) {
  server.ServeDemoMedia();
  server.SetMedia("forge_icon.png", "", "image/png");
  server.SetConfigReply(server.DemoConfig());
  const std::vector<std::string> lines =
      Play("2", {"--log-level", "all=warn", "--log-level", "promo=info", "--log-level", "save=error"});
  EXPECT_TRUE(Has(lines, "[info] [promo] Refused " + server.MediaURL("forge_icon.png") +
                             " (empty picture); it is not fetched again in this run"));
  // An info line may come from promo alone, while warnings and errors may come from whichever
  // category.
  for (const std::string& line : lines)
    EXPECT_TRUE(line.starts_with("[info] [promo] ") || line.starts_with("[warn] ") || line.starts_with("[error] "))
        << line;
}

TEST_F(LogLevelRun, ABadLevelEndsTheRunWithTheUsage) {
  // One value for each way to be wrong: an unknown level, an unknown category, and no equals sign.
  for (const char* bad : {"promo=loud", "nowhere=info", "promo"}) {
    int rc = -1;
    e2e::RunAndRead({IA_PROGRAM, "--headless", "--data-dir", data.string(), "--log-level", bad}, {},
                    dir.path() / "bad.log", &rc);
    EXPECT_EQ(rc, 2) << bad;
    const std::string said = engine::ReadFile(dir.path() / "bad.log").value_or("");
    EXPECT_NE(said.find("idle-armory: --log-level needs CATEGORY=LEVEL"), std::string::npos) << said;
    EXPECT_NE(said.find("usage: idle-armory"), std::string::npos) << said;
  }
  // All three runs were given the same folder, so one look after the loop covers them.
  EXPECT_FALSE(std::filesystem::exists(data)) << "nothing was played";
}

}  // namespace
