/*
 * Checks the three places a log line can go: captures in memory, a file and stderr. Captures hold
 * the bare message, whereas the file and stderr get a level prefix. The destinations are global
 * settings, so the fixture turns stderr off before each test and resets both stderr and the file
 * afterwards.
 */
#include "engine/log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/temp_dir.h"

namespace engine {
namespace {

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetStderr(false); }
  void TearDown() override {
    // An empty path ends file logging, so no later test writes into a file of this one.
    Log::SetFile({});
    Log::SetStderr(true);
  }
};

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

TEST_F(LogTest, CaptureKeepsBareMessagesOfEveryLevelInOrder) {
  LogCapture capture;
  Log::Info("MINION NULL!!!");
  Log::Warning("second");
  Log::Error("third");
  Log::Write(LogLevel::Warning, "fourth");
  EXPECT_EQ(capture.Lines(), (std::vector<std::string>{"MINION NULL!!!", "second", "third", "fourth"}));
}

TEST_F(LogTest, ContainsAndCountMatchWholeLinesOnly) {
  LogCapture capture;
  // "coins 10" is also the beginning of "coins 100", so a prefix or substring match would count
  // three lines instead of two.
  Log::Info("coins 10");
  Log::Info("coins 10");
  Log::Info("coins 100");
  EXPECT_TRUE(capture.Contains("coins 10"));
  EXPECT_FALSE(capture.Contains("coins"));
  EXPECT_EQ(capture.Count("coins 10"), 2u);
  EXPECT_EQ(capture.Count("coins 100"), 1u);
  EXPECT_EQ(capture.Count("coins 1000"), 0u);
}

TEST_F(LogTest, ClearForgetsEarlierLines) {
  LogCapture capture;
  Log::Info("before");
  capture.Clear();
  Log::Info("after");
  EXPECT_EQ(capture.Lines(), std::vector<std::string>{"after"});
}

TEST_F(LogTest, NestedCapturesEachSeeLinesWrittenWhileAlive) {
  LogCapture outer;
  Log::Info("one");
  {
    LogCapture inner;
    Log::Info("two");
    EXPECT_EQ(inner.Lines(), std::vector<std::string>{"two"});
  }
  // The inner capture has ended by now; the outer one must go on receiving lines undisturbed.
  Log::Info("three");
  EXPECT_EQ(outer.Lines(), (std::vector<std::string>{"one", "two", "three"}));
}

TEST_F(LogTest, CaptureStartsEmptyAndMissesEarlierLines) {
  Log::Info("earlier");
  LogCapture capture;
  EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(LogTest, FileGetsPrefixedLinesAppendedToExistingContent) {
  const TempDir dir;
  const auto file = dir.path() / "game.log";
  { std::ofstream(file) << "old line\n"; }
  // The stream that wrote the old line was a temporary and is already closed, so its text is on
  // file before the log appends.
  Log::SetFile(file);
  Log::Info("started");
  Log::Warning("careful");
  Log::Error("broken");
  // Ending file logging before the read also shows that the next message no longer reaches the
  // file.
  Log::SetFile({});
  Log::Info("not in the file");
  EXPECT_EQ(ReadAll(file), "old line\n[info] started\n[warn] careful\n[error] broken\n");
}

TEST_F(LogTest, StderrGetsPrefixedLinesOnlyWhenOn) {
  Log::SetStderr(true);
  ::testing::internal::CaptureStderr();
  Log::Warning("visible");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[warn] visible\n");

  // Switched off again before the second capture, which must then come back empty.
  Log::SetStderr(false);
  ::testing::internal::CaptureStderr();
  Log::Warning("hidden");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace engine
