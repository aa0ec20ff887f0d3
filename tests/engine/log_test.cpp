/*
 * Checks which log lines reach the file, stderr and in-memory captures, in what form, and how
 * levels, file rotation and length limits change them. The logger is set up through static calls
 * whose effect outlasts a test, so the fixture mutes stderr beforehand and puts file, stderr and
 * levels back afterwards. File tests point the log at a file in a temporary folder, write, detach
 * it with an empty path and then read it back. Other tests read a LogCapture, which has to exist
 * before the lines it should see.
 */
#include "engine/log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/rotating_file.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

// TearDown runs even after a failed ASSERT, so a test that returns early still leaves no log file,
// muted stderr or changed level to the next one.
class LogTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetStderr(false); }
  void TearDown() override {
    Log::SetFile({});
    Log::SetStderr(true);
    Log::ResetLevels();
  }
};

// Reads in binary, so sizes and line ends compare byte for byte. A file that cannot be opened
// gives an empty string, the same as an empty one.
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
  Log::Info("coins 10");
  Log::Info("coins 10");
  Log::Info("coins 100");
  EXPECT_TRUE(capture.Contains("coins 10"));
  EXPECT_FALSE(capture.Contains("coins"));
  // "coins 100" begins with "coins 10"; matching by prefix or substring would count 3 here.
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
    // The inner capture takes nothing away from the outer one: "two" reaches both. Once the inner
    // one is gone, "three" must still reach the outer.
    LogCapture inner;
    Log::Info("two");
    EXPECT_EQ(inner.Lines(), std::vector<std::string>{"two"});
  }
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
  // The old line's stream is closed by now, so that line is already in the file and must survive:
  // the log appends and does not truncate.
  Log::SetFile(file);
  Log::Info("started");
  Log::Warning("careful");
  Log::Error("broken");
  // Detaches the file before it is read; the line logged next must not reach it.
  Log::SetFile({});
  Log::Info("not in the file");
  EXPECT_EQ(ReadAll(file), "old line\n[info] [engine] started\n[warn] [engine] careful\n[error] [engine] broken\n");
}

TEST_F(LogTest, StderrGetsPrefixedLinesOnlyWhenOn) {
  // SetUp turned stderr off, so it is turned on here. Each stderr capture spans a single warning,
  // so the second can't pick up the first one's text.
  Log::SetStderr(true);
  ::testing::internal::CaptureStderr();
  Log::Warning("visible");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[warn] [engine] visible\n");

  Log::SetStderr(false);
  ::testing::internal::CaptureStderr();
  Log::Warning("hidden");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(LogTest, EachLineNamesItsCategoryInTheFileAndTheCaptureKeepsItApart) {
  const TempDir dir;
  const auto file = dir.path() / "game.log";
  Log::SetFile(file);
  LogCapture capture;
  // With no category given, the line goes out under "engine"; the two calls after it name their
  // own.
  Log::Info("from this folder");
  Log::Warning(LogCategory{"save"}, "named at the call");
  Log::Write(LogLevel::Error, LogCategory{"promo"}, "written with a level");
  Log::SetFile({});
  EXPECT_EQ(
      ReadAll(file),
      "[info] [engine] from this folder\n[warn] [save] named at the call\n[error] [promo] written with a level\n");
  // The capture holds the category as a field of its own and the message without any prefix, while
  // the file has all three parts joined in one line.
  EXPECT_EQ(capture.Entries(), (std::vector<LogEntry>{{LogLevel::Info, "engine", "from this folder"},
                                                      {LogLevel::Warning, "save", "named at the call"},
                                                      {LogLevel::Error, "promo", "written with a level"}}));
  EXPECT_EQ(capture.Lines(),
            (std::vector<std::string>{"from this folder", "named at the call", "written with a level"}));
}

// One line of every level in each of three categories, after the levels set in order.
struct LevelCase {
  // Becomes part of the test's name, where GoogleTest takes just letters, digits and underscores.
  const char* name;
  // A list of pairs and not a map, since the cases depend on the order of the settings and on
  // setting one category twice.
  std::vector<std::pair<std::string, LogLevel>> set;
  std::vector<std::string> shown;  // "category level"
};

// Builds on LogTest for its TearDown: without the level reset there, the settings of one case
// would leak into the next.
class LogLevels : public LogTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LogLevels, DropTheLinesBelowTheirCategorysLevel) {
  for (const auto& [category, least] : GetParam().set) Log::SetLevel(category, least);
  LogCapture capture;
  // Writes 3 categories times 4 levels, 12 lines in all. Those below their category's level never
  // reach the capture, so with the default settings the 4 debug-to-error lines of a category
  // shrink to 3, giving 9.
  for (const char* category : {"save", "promo", "ads"})
    for (const LogLevel level : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error})
      Log::Write(level, LogCategory{category}, "line");
  std::vector<std::string> shown;
  for (const LogEntry& entry : capture.Entries())
    shown.push_back(entry.category + " " + std::string(LogLevelName(entry.level)));
  EXPECT_EQ(shown, GetParam().shown);
}

// Setting "all" replaces what was set before it, and a later category setting then makes an
// exception. All to error leaves one line per category, and ads to warning adds "ads warn", so 4
// lines. In the reverse order, save loses its debug level when "all" is set to warning and shows
// just warn and error.
INSTANTIATE_TEST_SUITE_P(
    Cases, LogLevels,
    ::testing::Values(LevelCase{"InfoByDefault",
                                {},
                                {"save info", "save warn", "save error", "promo info", "promo warn", "promo error",
                                 "ads info", "ads warn", "ads error"}},
                      LevelCase{"OneCategoryToDebug",
                                {{"promo", LogLevel::Debug}},
                                {"save info", "save warn", "save error", "promo debug", "promo info", "promo warn",
                                 "promo error", "ads info", "ads warn", "ads error"}},
                      LevelCase{"AllToErrorThenOneToWarn",
                                {{"all", LogLevel::Error}, {"ads", LogLevel::Warning}},
                                {"save error", "promo error", "ads warn", "ads error"}},
                      LevelCase{"AllForgetsTheCategoriesSetBefore",
                                {{"save", LogLevel::Debug}, {"all", LogLevel::Warning}},
                                {"save warn", "save error", "promo warn", "promo error", "ads warn", "ads error"}},
                      LevelCase{"TheLaterSettingOfACategoryWins",
                                {{"save", LogLevel::Error}, {"save", LogLevel::Debug}, {"promo", LogLevel::Error}},
                                {"save debug", "save info", "save warn", "save error", "promo error", "ads info",
                                 "ads warn", "ads error"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LogTest, ResetLevelsShowsInfoInEveryCategoryAgain) {
  // One setting hides more than the default and the other shows more, so the checks catch a reset
  // that undoes just one of the two.
  Log::SetLevel("all", LogLevel::Error);
  Log::SetLevel("save", LogLevel::Debug);
  Log::ResetLevels();
  EXPECT_FALSE(Log::Shows(LogLevel::Debug, "save"));
  EXPECT_TRUE(Log::Shows(LogLevel::Info, "save"));
  EXPECT_TRUE(Log::Shows(LogLevel::Info, "promo"));
}

TEST_F(LogTest, LevelNamesReadBackAndNothingElseIsALevel) {
  for (const LogLevel level : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error})
    EXPECT_EQ(ParseLogLevel(LogLevelName(level)), level);
  // The match is exact: the warning level reads back as "warn" and not "warning", and capitals, a
  // trailing space or a number are refused.
  for (const char* bad : {"", "warning", "INFO", "trace", "info ", "1"}) EXPECT_FALSE(ParseLogLevel(bad)) << bad;
}

// Adds the number after the whole name, so generation 1 of game.log is game.log.1. Generation 1 is
// the newest copy, and higher numbers are older.
std::filesystem::path Older(const std::filesystem::path& file, int generation) {
  return std::filesystem::path(file.string() + "." + std::to_string(generation));
}

TEST_F(LogTest, AFileAtItsCapIsMovedAsideKeepingTwoOlderCopies) {
  const TempDir dir;
  const auto file = dir.path() / "game.log";
  Log::SetFile(file);
  const std::string message(983, 'x');  // 1,000 bytes a line with "[info] [engine] " and its end
  // Writes 12,000,000 bytes, enough to fill the cap twice and leave a rest. The copies can match
  // the cap exactly just while the cap is a multiple of the 1,000-byte line, and a line that lands
  // right on the cap still goes into the current file.
  for (int i = 0; i < 12'000; ++i) Log::Info(message);
  Log::SetFile({});
  const std::uintmax_t cap = kRotatedFileBytes;
  for (const auto& copy : {Older(file, 2), Older(file, 1)}) {
    EXPECT_EQ(std::filesystem::file_size(copy), cap) << copy << " holds every line that fitted";
  }
  EXPECT_EQ(std::filesystem::file_size(file), 12'000'000 - 2 * cap);
  EXPECT_FALSE(std::filesystem::exists(Older(file, 3)));
}

TEST_F(LogTest, AFileLeftOverItsCapIsMovedAsideAtTheFirstLineAndTheOldestCopyIsDropped) {
  const TempDir dir;
  const auto file = dir.path() / "game.log";
  const std::string line = "[info] [engine] started\n";
  // The first size is already over the cap. The other two are under it, but the 24-byte line would
  // take them to 14 and 19 bytes past it, so they too must be moved aside before the line is
  // written.
  for (const std::uintmax_t size : {kRotatedFileBytes + 10, kRotatedFileBytes - 10, kRotatedFileBytes - 5}) {
    { std::ofstream(file, std::ios::binary | std::ios::trunc) << "old"; }
    // Grows the three bytes to the wanted size with zeros, so the test need not write out a file
    // as large as the cap.
    std::filesystem::resize_file(file, size);
    Log::SetFile(file);
    Log::Info("started");
    Log::SetFile({});
    // Asserted before the text is compared, so a file that was not moved aside stops the test here
    // instead of being read and printed whole.
    ASSERT_EQ(std::filesystem::file_size(file), line.size());
    EXPECT_EQ(ReadAll(file), line);
    EXPECT_EQ(std::filesystem::file_size(Older(file, 1)), size);
  }
  // After three rounds the newest copy is the one 5 bytes under the cap and the second is 10
  // under; the first round's, 10 over, has been dropped.
  EXPECT_EQ(std::filesystem::file_size(Older(file, 2)), kRotatedFileBytes - 10);
}

TEST_F(LogTest, ALongMessageIsCutToOneBoundedLineEndingInAnEllipsis) {
  const TempDir dir;
  const auto file = dir.path() / "game.log";
  Log::SetFile(file);
  LogCapture capture;
  Log::Warning(std::string(5'000, 'x'));
  Log::Info(std::string(3'000, '\xC3'));  // not UTF-8: still cut by bytes
  std::string accents;
  for (int i = 0; i < 3'000; ++i) accents += "é";
  Log::Warning(accents);  // its cut falls inside an accent
  Log::SetFile({});
  const std::string ellipsis = "…";
  const std::vector<std::string> lines = capture.Lines();
  ASSERT_EQ(lines.size(), 3u);
  // 16 bytes. "[info] [engine] " is just as long, so the same number serves the second line too.
  const std::size_t prefix = std::string_view("[warn] [engine] ").size();
  EXPECT_EQ(lines[0], std::string(Log::kMaxLineBytes - prefix - ellipsis.size(), 'x') + ellipsis);
  EXPECT_EQ(lines[1].size(), Log::kMaxLineBytes - prefix);
  // An accent takes two bytes and the ellipsis three. The room left for text is an odd number of
  // bytes here, so the half accent at the cut is dropped and one byte stays unused.
  EXPECT_EQ(lines[2].size(), Log::kMaxLineBytes - prefix - 1) << "no accent is split";
  EXPECT_TRUE(lines[2].ends_with("éé…"));
  std::istringstream in(ReadAll(file));
  // getline strips the newline, so the limit is checked on prefix and message without the line's
  // end.
  for (std::string line; std::getline(in, line);) EXPECT_LE(line.size(), Log::kMaxLineBytes);
}

TEST_F(LogTest, AQuotedValueIsCutToTwoHundredCharacters) {
  EXPECT_EQ(Quoted("soon"), "\"soon\"");
  EXPECT_EQ(Quoted(std::string(200, 'a')), "\"" + std::string(200, 'a') + "\"");
  EXPECT_EQ(Quoted(std::string(201, 'a')), "\"" + std::string(200, 'a') + "…\"");
  std::string accents, kept;
  for (int i = 0; i < 250; ++i) accents += "é";
  for (int i = 0; i < 200; ++i) kept += "é";
  // The limit counts characters, not bytes: 200 two-byte accents, 400 bytes, are kept. The
  // ellipsis comes on top of the 200 and stands inside the closing quote.
  EXPECT_EQ(Quoted(accents), "\"" + kept + "…\"");
}

}  // namespace
}  // namespace engine
