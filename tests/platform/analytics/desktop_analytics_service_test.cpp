/*
 * Checks the analytics service that writes events to analytics.jsonl in the data folder, one JSON
 * object per line. Each test has its own temporary folder and a manual clock, so whole lines can
 * be compared literally, time stamp included. Events logged before CreateDefaultInstance leave no
 * file.
 */
#include "platform/analytics/desktop_analytics_service.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/date_time.h"
#include "engine/files.h"
#include "support/game_fixture.h"

namespace {

// A file that cannot be opened gives an empty list, so the callers' size checks catch it.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class DesktopAnalyticsServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousFolder = engine::DataFolder::Get();
    engine::DataFolder::Set(dir.path());
    engine::Clock::SetCurrent(&clock);
  }
  // Clock and folder are process-wide, and the clock is a member of this fixture, so both are put
  // back before it is destroyed.
  void TearDown() override {
    engine::Clock::SetCurrent(nullptr);
    engine::DataFolder::Set(previousFolder);
  }
  std::filesystem::path File() const { return dir.path() / "analytics.jsonl"; }

  TempDir dir;
  std::filesystem::path previousFolder;
  // The last argument is 89 milliseconds, which tests the zero padding: the stamp has to read
  // .089.
  engine::ManualClock clock{engine::DateTime::FromCivil(2026, 3, 4, 5, 6, 7, engine::DateTimeKind::Utc, 89)};
  platform::DesktopAnalyticsService service;
};

TEST_F(DesktopAnalyticsServiceTest, NothingIsWrittenBeforeTheServiceStarts) {
  // Starts as Failed so that Available can only come from the callback, which has to run before
  // the call returns.
  platform::DependencyStatus answered = platform::DependencyStatus::Failed;
  service.CheckAndFixDependenciesAsync([&](platform::DependencyStatus s) { answered = s; });
  EXPECT_EQ(answered, platform::DependencyStatus::Available);
  service.LogEvent("early", platform::EventParams::object());
  EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(DesktopAnalyticsServiceTest, EachEventIsOneLineWithItsParamsInTheGivenOrder) {
  service.CreateDefaultInstance();
  platform::EventParams params;
  // The keys are deliberately not in alphabetical order; an object type that sorts them would fail
  // the comparison.
  params["zeta"] = 1;
  params["ad_platform"] = "local";
  params["alpha"] = 0.25;
  params["currency"] = "USD";
  service.LogAdImpression(params);
  // 07.089 plus 1.5 s gives the 08.589 of the second line.
  clock.Advance(1.5);
  service.LogEvent("Drop_Box", platform::EventParams::object());

  const std::vector<std::string> lines = ReadLines(File());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], R"({"time":"2026-03-04T05:06:07.089Z","event":"ad_impression",)"
                      R"("params":{"zeta":1,"ad_platform":"local","alpha":0.25,"currency":"USD"}})");
  EXPECT_EQ(lines[1], R"({"time":"2026-03-04T05:06:08.589Z","event":"Drop_Box","params":{}})");
}

TEST_F(DesktopAnalyticsServiceTest, TextThatIsNotUtf8IsReplacedNotThrown) {
  service.CreateDefaultInstance();
  platform::EventParams params;
  // The byte FF never occurs in valid UTF-8. It is replaced by U+FFFD, whose UTF-8 form is EF BF
  // BD, whereas the JSON library's default is to throw when it writes such text.
  params["name"] = std::string("bad\xff");
  service.LogEvent("odd", params);
  const std::vector<std::string> lines = ReadLines(File());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(lines[0])["params"]["name"], "bad\xEF\xBF\xBD");
}

}  // namespace
