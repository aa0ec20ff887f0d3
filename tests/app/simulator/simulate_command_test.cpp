// The simulator as the command runs it: a simulated day of the casual player for one document and,
// with --compare, for the same document again, which must come out byte for byte the same and be
// drawn on the same axes.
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
#include "engine/log.h"
#include "platform/locale/locale_info.h"
#include "platform/notifications/recording_notification_service.h"
#include "platform/url/recording_link_opener.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSessions = 3;
constexpr int kMinutesASession = 10;

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream s(text);
  for (std::string line; std::getline(s, line);) lines.push_back(line);
  return lines;
}

// The plot command that draws into `png`.
std::string PlotLineFor(const std::string& script, const fs::path& png) {
  const size_t at = script.find(png.string());
  if (at == std::string::npos) return {};
  const size_t plot = script.find("\nplot ", at);
  return plot == std::string::npos ? std::string() : script.substr(plot + 1, script.find('\n', plot + 1) - plot - 1);
}

class SimulateCommand : public ::testing::Test {
 protected:
  // Outside services are recorded, as in every test of the game; the player is in the US.
  SimulateCommand() {
    platform::LocaleInfo::Use(platform::LocaleInfo{});
    platform::NotificationService::Use(&reminders);
    platform::LinkOpener::Use(&links);
  }
  ~SimulateCommand() override {
    platform::NotificationService::Use(nullptr);
    platform::LinkOpener::Use(nullptr);
    engine::Log::SetFile({});
  }

  platform::RecordingNotificationService reminders;
  platform::RecordingLinkOpener links;
  TempDir out;
};

TEST_F(SimulateCommand, ADocumentComparedWithItselfGivesTheSameFilesOnTheSameAxes) {
  const fs::path doc = out.path() / "doc.json";
  std::ofstream(doc) << R"({"DefaultValues": {}})";
  const ParseResult parsed = ParseOptions({"--simulate", "casual", "--days", "1", "--seed", "1", "--config",
                                           doc.string(), "--compare", doc.string(), "--out", out.path().string()});
  ASSERT_TRUE(parsed.options) << parsed.error;
  std::FILE* summary = std::tmpfile();
  std::FILE* progress = std::tmpfile();
  ASSERT_EQ(RunSimulateCommand(*parsed.options, summary, progress), 0);
  std::fclose(summary);
  std::fclose(progress);

  // A row per minute of play and one at each session's end, under the header.
  const std::string timeline = ReadText(out.path() / "timeline.csv");
  const std::vector<std::string> rows = Lines(timeline);
  ASSERT_EQ(rows.size(), 1u + kSessions * (kMinutesASession + 1));
  EXPECT_EQ(rows[0] + "\n", TimelineCsvHeader());
  for (size_t i = 1; i < rows.size(); ++i) {
    const bool sessionEnd = i % (kMinutesASession + 1) == 0;
    EXPECT_NE(rows[i].find(sessionEnd ? ",session," : ",minute,"), std::string::npos) << rows[i];
  }
  // The same seed and document: the same files, byte for byte, though the second ran after the first.
  EXPECT_EQ(timeline, ReadText(out.path() / "compare" / "timeline.csv"));
  const std::string milestones = ReadText(out.path() / "milestones.csv");
  EXPECT_GT(Lines(milestones).size(), 1u);
  EXPECT_EQ(milestones, ReadText(out.path() / "compare" / "milestones.csv"));

  // Every plot is a picture, drawn from both timelines, each under its own name.
  const std::string script = ReadText(out.path() / "plots.gp");
  for (const std::string_view file : PlotFileNames()) {
    SCOPED_TRACE(std::string(file));
    EXPECT_EQ(ReadText(out.path() / file).substr(0, 8), "\x89PNG\r\n\x1a\n");
    const std::string line = PlotLineFor(script, out.path() / file);
    EXPECT_NE(line.find("'" + (out.path() / "timeline.csv").string() + "'"), std::string::npos) << line;
    EXPECT_NE(line.find("'" + (out.path() / "compare" / "timeline.csv").string() + "'"), std::string::npos) << line;
    EXPECT_NE(line.find("title 'doc.json (--config)'"), std::string::npos) << line;
    EXPECT_NE(line.find("title 'doc.json (--compare)'"), std::string::npos) << line;
  }
}

}  // namespace
