// A simulated day of the casual player, in-process: three sessions of ten minutes, each closed and
// saved as a player leaves, the next started on the same data folder hours later on the simulated clock.
#include "app/simulator/simulation.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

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

constexpr int kVideosASession = 5;

engine::DateTime Local(int day, int hour, int minute) {
  return engine::DateTime::FromCivil(2030, 1, day, hour, minute, 0, engine::DateTimeKind::Local);
}

TEST(Simulation, ADayOfTheCasualPlayerReturnsThroughTheGamesOwnPaths) {
  platform::LocaleInfo::Use(platform::LocaleInfo{});
  platform::RecordingNotificationService reminders;
  platform::RecordingLinkOpener links;
  platform::NotificationService::Use(&reminders);
  platform::LinkOpener::Use(&links);
  TempDir dir;
  SimulationOptions options;
  options.dataDir = dir.path() / "player";
  double lastFraction = 0;
  const SimulationResult result =
      RunSimulation(options, [&](const SimulationProgress& p) { lastFraction = p.fraction; });
  platform::NotificationService::Use(nullptr);
  platform::LinkOpener::Use(nullptr);
  EXPECT_EQ(lastFraction, 1);

  ASSERT_EQ(result.sessions, 3);
  ASSERT_EQ(result.timeline.size(), 3u * 11);
  for (const TimelineRow& row : result.timeline) {
    // At most five of the offered videos a session, and only played minutes have rows.
    EXPECT_LE(row.state.videos, row.at.session * kVideosASession) << row.at.date;
    EXPECT_LE(row.at.playMinutes, row.at.session * 10.0) << row.at.date;
  }
  EXPECT_GT(result.timeline.back().state.videos, 0);
  EXPECT_EQ(result.timeline[10].at.date, "2030-01-07 08:10:00");
  EXPECT_EQ(result.timeline[21].at.date, "2030-01-07 13:10:00");
  // A new player has nothing to be welcomed back to; a return after hours away is paid.
  EXPECT_EQ(result.timeline[10].state.offlineCoins, 0);
  EXPECT_GT(result.timeline[21].state.offlineCoins + result.timeline[32].state.offlineCoins, 0);

  const auto stored = ReadStoredRows(options.dataDir / "prefs.sqlite3");
  // The last quit was saved on the simulated clock.
  ASSERT_TRUE(stored.contains(WelcomeBack::kQuitTimeKey));
  const auto quit = engine::DateTime::ParseStoredText(stored.at(WelcomeBack::kQuitTimeKey).value);
  ASSERT_TRUE(quit);
  EXPECT_EQ(quit->ToLocalTime(), Local(7, 20, 10));
  // The daily reward was claimed during play, its next one due a day later.
  ASSERT_TRUE(stored.contains(DailyReward::DailyReward::kCurrentDayKey));
  EXPECT_GE(std::stoi(stored.at(DailyReward::DailyReward::kCurrentDayKey).value), 1);
  ASSERT_TRUE(stored.contains(DailyReward::Timer::kTimeToNextKey));
  const auto next = engine::DateTime::ParseStoredText(stored.at(DailyReward::Timer::kTimeToNextKey).value);
  ASSERT_TRUE(next);
  const engine::DateTime claimed = next->ToLocalTime() - engine::TimeSpan::FromHours(24);
  EXPECT_GE(claimed, Local(7, 8, 0));
  EXPECT_LE(claimed, Local(7, 20, 10));
}

TEST(Simulation, AFolderOfAnotherProgramIsLeftAsItWas) {
  TempDir dir;
  std::ofstream(dir.path() / "thesis.txt") << "years of work";
  engine::LogCapture log;
  SimulationOptions options;
  options.dataDir = dir.path();
  EXPECT_EQ(RunSimulation(options).sessions, 0);
  EXPECT_TRUE(log.Contains("The simulation's data folder " + dir.path().string() +
                           " holds files of another program; it was left as it was"));
  std::ifstream in(dir.path() / "thesis.txt");
  std::string kept;
  std::getline(in, kept);
  EXPECT_EQ(kept, "years of work");
}

}  // namespace
