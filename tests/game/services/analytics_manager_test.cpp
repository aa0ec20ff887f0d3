/*
 * Checks how game events become reports. AnalyticsManager turns an enumerator, with an optional
 * number, into a name and hands it to the chosen service, which is either the desktop one writing
 * a file or a recorder kept in the test. The service is chosen before the game starts, because its
 * dependency check and start belong to the start of the game.
 */
#include "game/services/analytics_manager.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/analytics/analytics_service.h"
#include "platform/analytics/recording_analytics_service.h"
#include "support/game_fixture.h"

namespace {

// Chooses a service for one test and gives the desktop one back afterwards.
class UseAnalytics {
 public:
  explicit UseAnalytics(platform::AnalyticsService* service) { platform::AnalyticsService::Use(service); }
  ~UseAnalytics() { platform::AnalyticsService::Use(nullptr); }
};

// The file holds one JSON object per line; a line that does not parse throws and fails the test.
std::vector<nlohmann::ordered_json> ReadEvents(const std::filesystem::path& file) {
  std::vector<nlohmann::ordered_json> events;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) events.push_back(nlohmann::ordered_json::parse(line));
  return events;
}

class AnalyticsManagerTest : public GameFixture {
 protected:
  void SetUp() override {
    StartPastTutorial();
    Frames(1);
  }
  AnalyticsManager& analytics() { return *AnalyticsManager::Instance(); }
};

TEST_F(AnalyticsManagerTest, ReportsReachTheFileByTheEventsNames) {
  analytics().SendEvent(AnalyticsEvent::Drop_Box);
  analytics().SendEvent(AnalyticsEvent::DailyReward_Day, 3);
  analytics().SendEvent(AnalyticsEvent::MinionDiscovered, 120);
  analytics().SendJoinToABTestPanel("interstitials_b");
  analytics().OnClick_SendEvent("DevButton");

  std::vector<std::string> names;
  for (const auto& e : ReadEvents(dir.path() / "analytics.jsonl")) {
    ASSERT_TRUE(e.contains("time"));
    EXPECT_EQ(e["params"], nlohmann::ordered_json::object());
    // The start of the game reports app_activated by itself, so it is left out of the comparison.
    if (e["event"] != "app_activated") names.push_back(e["event"]);
  }
  // A number is appended to the name without a separator, which is why params stays empty:
  // DailyReward_Day with 3 becomes DailyReward_Day3.
  EXPECT_EQ(names, (std::vector<std::string>{"Drop_Box", "DailyReward_Day3", "MinionDiscovered120",
                                             "JoinABTestPanelinterstitials_b", "DevButton"}));
}

TEST_F(AnalyticsManagerTest, ReportingChangesNoGameState) {
  // One past-the-end enumerator and one negative number: neither may touch the player's store.
  analytics().SendEvent(static_cast<AnalyticsEvent>(kAnalyticsEventCount + 5));
  analytics().SendEvent(AnalyticsEvent::PinataOpen, -2);
  EXPECT_FALSE(store.Dirty());
}

TEST(AnalyticsEventNames, FollowTheEnumeration) {
  EXPECT_EQ(AnalyticsEventName(AnalyticsEvent::OnClick_RateYES), "OnClick_RateYES");
  EXPECT_EQ(AnalyticsEventName(AnalyticsEvent::Tutorial_8_Finished), "Tutorial_8_Finished");
  EXPECT_EQ(AnalyticsEventName(AnalyticsEvent::BoogieBombDrop), "BoogieBombDrop");
  EXPECT_EQ(AnalyticsEventName(static_cast<AnalyticsEvent>(kAnalyticsEventCount)), "");
}

class ServiceStartTest : public GameFixture {
 protected:
  platform::RecordingAnalyticsService service;
};

TEST_F(ServiceStartTest, TheServiceStartsBeforeTheFirstFrameWhenAvailable) {
  // Declared before StartGame so the start finds the recorder, and as a local so it is deselected
  // before the fixture's service is destroyed.
  UseAnalytics use(&service);
  StartGame();
  Frames(1);
  EXPECT_EQ(service.instancesCreated, 1);
  AnalyticsManager::Instance()->SendEvent(AnalyticsEvent::Drop_Box);
  ASSERT_EQ(service.events.size(), 1u);
  EXPECT_EQ(service.events[0].name, "Drop_Box");
}

TEST_F(ServiceStartTest, UnavailableDependenciesLogTheStatusAndLeaveTheServiceUnstarted) {
  // Without a status the check stays pending until CompleteCheck delivers one.
  service.status = std::nullopt;
  UseAnalytics use(&service);
  StartGame();
  Frames(1);
  ASSERT_TRUE(service.CheckPending());
  service.CompleteCheck(platform::DependencyStatus::Missing);
  EXPECT_TRUE(log.Contains("Could not resolve all analytics dependencies: Missing"));
  EXPECT_EQ(service.instancesCreated, 0);
  AnalyticsManager::Instance()->SendEvent(AnalyticsEvent::Drop_Box);
  // An event sent while the service is unstarted is dropped, not queued.
  EXPECT_TRUE(service.events.empty());
  Seconds(1);
  EXPECT_EQ(AnalyticsManager::Instance()->versionEvent, "Version 1.10");
}

}  // namespace
