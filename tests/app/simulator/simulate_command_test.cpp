// The simulator as the command runs it: a simulated day of the casual player for one document and,
// with --compare, for the same document again, which must come out byte for byte the same.
#include "app/simulator/simulate_command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/simulator/plots.h"
#include "app/simulator/timeline.h"
#include "engine/date_time.h"
#include "engine/log.h"
#include "game/progression/daily_reward/daily_reward.h"
#include "game/progression/daily_reward/timer.h"
#include "game/progression/offline/welcome_back.h"
#include "platform/locale/locale_info.h"
#include "platform/notifications/recording_notification_service.h"
#include "platform/url/recording_link_opener.h"
#include "support/stored_rows.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Runs the simulate command once and lets the tests read what it left in a temporary folder: CSV
// tables, the player's stored rows, a plot script and its images. SetUpTestSuite parses a command
// line, runs it against recorded services and keeps the folder and exit code in static members,
// which the tests only read. The comparison is given the same document as the main run, so the
// tables of both must match. Expected row counts, session numbers and minutes are worked out from
// the constants below.
constexpr int kDays = 1;
constexpr int kSessionsADay = 3;
constexpr int kMinutesASession = 10;
constexpr int kVideosASession = 5;

// With kDays at 1 nothing is added and the result is 20:10 on 7 January; 3 days would give 20:10
// on the 9th. The ten minutes are written out here, so a change of kMinutesASession must be made
// here too.
engine::DateTime LastQuit() {
  return engine::DateTime::FromCivil(2030, 1, 7, 20, 10, 0, engine::DateTimeKind::Local) +
         engine::TimeSpan::FromDays(kDays - 1);
}

// Binary mode keeps line endings and image bytes as they are on disk. A file that cannot be opened
// reads as an empty string, so callers check for content before they rely on it.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Splits at each comma with no regard for quotes, so a cell must not contain one. An empty cell in
// the middle is kept, but one at the end of a line is dropped: "a,,b" gives three cells and "a,b,"
// gives two.
std::vector<std::vector<std::string>> CsvRows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::stringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::vector<std::string> cells;
    std::stringstream fields(line);
    std::string cell;
    while (std::getline(fields, cell, ',')) cells.push_back(cell);
    rows.push_back(cells);
  }
  return rows;
}

// A missing column fails the test without stopping it; the returned 0 only keeps the caller's
// indexing in range.
size_t Column(const std::vector<std::string>& header, const std::string& name) {
  for (size_t i = 0; i < header.size(); ++i)
    if (header[i] == name) return i;
  ADD_FAILURE() << "no column " << name;
  return 0;
}

class SimulateCommand : public ::testing::Test {
 protected:
  // A failed assertion returns from here early and leaves code_ at -1, which the first test then
  // reports.
  static void SetUpTestSuite() {
    out_ = new TempDir;
    const fs::path doc = out_->path() / "doc.json";
    // The unnamed stream closes at the end of this statement, so the document is fully written
    // before the command reads it.
    std::ofstream(doc) << R"({"DefaultValues": {}})";
    const ParseResult parsed =
        ParseOptions({"--simulate", "casual", "--days", std::to_string(kDays), "--seed", "1", "--config", doc.string(),
                      "--compare", doc.string(), "--out", out_->path().string()});
    ASSERT_TRUE(parsed.options) << parsed.error;
    // Outside services are recorded, as in every test of the game; the player is in the US.
    platform::LocaleInfo::Use(platform::LocaleInfo{});
    platform::RecordingNotificationService reminders;
    platform::RecordingLinkOpener links;
    platform::NotificationService::Use(&reminders);
    platform::LinkOpener::Use(&links);
    std::FILE* summary = std::tmpfile();
    std::FILE* progress = std::tmpfile();
    code_ = RunSimulateCommand(*parsed.options, summary, progress);
    std::fclose(summary);
    std::fclose(progress);
    // The recorders are locals of this function, so the services must let go of them before it
    // returns.
    platform::NotificationService::Use(nullptr);
    platform::LinkOpener::Use(nullptr);
    engine::Log::SetFile({});
  }
  static void TearDownTestSuite() {
    delete out_;
    out_ = nullptr;
  }
  static fs::path Out() { return out_->path(); }

  static inline TempDir* out_ = nullptr;
  static inline int code_ = -1;
};

TEST_F(SimulateCommand, TheSameSeedAndDocumentGiveTheSameFiles) {
  ASSERT_EQ(code_, 0);
  const std::string timeline = ReadText(Out() / "timeline.csv");
  ASSERT_FALSE(timeline.empty());
  EXPECT_EQ(timeline, ReadText(Out() / "compare" / "timeline.csv"));
  EXPECT_EQ(ReadText(Out() / "milestones.csv"), ReadText(Out() / "compare" / "milestones.csv"));
}

TEST_F(SimulateCommand, EveryMinuteOfPlayAndEverySessionHasItsRow) {
  const auto rows = CsvRows(ReadText(Out() / "timeline.csv"));
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0].size(), CsvRows(TimelineCsvHeader())[0].size());
  EXPECT_EQ(rows[0], CsvRows(TimelineCsvHeader())[0]);
  // One header, then ten minute rows and one closing row for each session: 1 + 1 * 3 * 11 = 34.
  ASSERT_EQ(rows.size(), 1u + kDays * kSessionsADay * (kMinutesASession + 1));
  const size_t kind = Column(rows[0], "kind"), minutes = Column(rows[0], "play_minutes");
  const size_t session = Column(rows[0], "session"), videos = Column(rows[0], "videos");
  for (size_t i = 1; i < rows.size(); ++i) {
    ASSERT_EQ(rows[i].size(), rows[0].size()) << "row " << i;
    // Row 0 is the header, so the closing rows are 11, 22 and 33.
    const bool last = i % (kMinutesASession + 1) == 0;
    EXPECT_EQ(rows[i][kind], last ? "session" : "minute") << "row " << i;
    const int n = std::stoi(rows[i][session]);
    // Rows 1 to 11 belong to session 1; row 12 gives 11 / 11 + 1 = 2.
    EXPECT_EQ(n, static_cast<int>((i - 1) / (kMinutesASession + 1)) + 1) << "row " << i;
    // Minutes add up across sessions: row 12 expects 10 + 1 = 11. Closing row 22 expects 20, the
    // same as minute row 21 before it.
    EXPECT_DOUBLE_EQ(std::stod(rows[i][minutes]),
                     (n - 1) * kMinutesASession + (last ? kMinutesASession : (i - 1) % (kMinutesASession + 1) + 1));
    // The casual player leaves every video after the fifth of a session.
    EXPECT_LE(std::stoi(rows[i][videos]), n * kVideosASession) << "row " << i;
  }
  // The upper limit above would also hold if no video were ever watched.
  EXPECT_GT(std::stoi(rows.back()[videos]), 0);
}

TEST_F(SimulateCommand, TheTimeAwayRunsTheGamesOwnReturn) {
  const auto rows = CsvRows(ReadText(Out() / "timeline.csv"));
  const auto stored = ReadStoredRows(Out() / "player" / "prefs.sqlite3");
  // The last quit was saved on the simulated clock: the end of the last evening session.
  ASSERT_TRUE(stored.contains(WelcomeBack::kQuitTimeKey));
  const auto quit = engine::DateTime::ParseStoredText(stored.at(WelcomeBack::kQuitTimeKey).value);
  ASSERT_TRUE(quit);
  EXPECT_EQ(quit->ToLocalTime(), LastQuit());
  // A new player has nothing to be welcomed back to; a return after hours away is paid.
  const size_t offline = Column(rows[0], "offline_coins"), kind = Column(rows[0], "kind");
  // Row 11 closes the first session and must show 0; of the later closing rows, 22 and 33, at
  // least one must show coins.
  int paidReturns = 0;
  for (size_t i = 1; i < rows.size(); ++i) {
    if (rows[i][kind] != "session") continue;
    if (i == kMinutesASession + 1)
      EXPECT_EQ(std::stod(rows[i][offline]), 0);
    else
      paidReturns += std::stod(rows[i][offline]) > 0;
  }
  EXPECT_GT(paidReturns, 0);
  // The daily reward was claimed, its next one a day after a moment of play.
  ASSERT_TRUE(stored.contains(DailyReward::DailyReward::kCurrentDayKey));
  EXPECT_GE(std::stoi(stored.at(DailyReward::DailyReward::kCurrentDayKey).value), 1);
  ASSERT_TRUE(stored.contains(DailyReward::Timer::kTimeToNextKey));
  const auto next = engine::DateTime::ParseStoredText(stored.at(DailyReward::Timer::kTimeToNextKey).value);
  ASSERT_TRUE(next);
  // The stored time is when the next reward is due, so taking 24 hours off gives the moment of the
  // claim, which must fall between the start of the first session and the last quit.
  const engine::DateTime claimed = next->ToLocalTime() - engine::TimeSpan::FromHours(24);
  EXPECT_GE(claimed, engine::DateTime::FromCivil(2030, 1, 7, 8, 0, 0, engine::DateTimeKind::Local));
  EXPECT_LE(claimed, LastQuit());
}

TEST_F(SimulateCommand, TheComparisonDrawsBothDocumentsOnEachPlot) {
  const std::string script = ReadText(Out() / "plots.gp");
  for (const std::string_view file : PlotFileNames()) {
    SCOPED_TRACE(std::string(file));
    const std::string png = ReadText(Out() / file);
    ASSERT_GE(png.size(), 8u);
    // These eight bytes are the PNG signature, so an empty file or an error text under the image's
    // name fails.
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    const size_t at = script.find((Out() / file).string());
    ASSERT_NE(at, std::string::npos);
    // The plot command of an image is the first one after its output path in the script. The match
    // begins with a newline, so the search for the line's end starts one character later;
    // otherwise it would find that same newline and the line would be empty.
    const size_t plot = script.find("\nplot ", at), end = script.find('\n', plot + 1);
    const std::string line = script.substr(plot, end - plot);
    EXPECT_NE(line.find("'" + (Out() / "timeline.csv").string() + "'"), std::string::npos) << line;
    EXPECT_NE(line.find("'" + (Out() / "compare" / "timeline.csv").string() + "'"), std::string::npos) << line;
    EXPECT_NE(line.find("(--config)"), std::string::npos) << line;
    EXPECT_NE(line.find("(--compare)"), std::string::npos) << line;
  }
}

}  // namespace
