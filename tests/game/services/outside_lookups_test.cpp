// A run without a window sends nothing outside the machine unless an address was set for it. Every
// name the web client is about to look up is recorded here, and refused, so nothing leaves even in
// the cases that do ask for one.
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/files.h"
#include "engine/web.h"
#include "game/services/sharing/sharing_box_spawner.h"
#include "support/board_fixture.h"
#include "support/scoped_env.h"

namespace {

constexpr const char* kProbeVariable = "IDLE_ARMORY_CONNECTIVITY_PROBE_URL";

class OutsideLookups : public BoardFixture {
 protected:
  OutsideLookups() {
    engine::Web::WatchLookups([this](const std::string& host) {
      std::lock_guard lock(mutex_);
      looked_.push_back(host);
      return false;
    });
  }
  ~OutsideLookups() override { engine::Web::WatchLookups(nullptr); }

  std::vector<std::string> Looked() {
    std::lock_guard lock(mutex_);
    return looked_;
  }
  // Frames that leave the web client's thread a moment each, until it has looked a name up.
  void FramesUntilALookup() {
    for (int i = 0; i < 2000 && Looked().empty(); ++i) {
      session->Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  ScopedEnv noProbeSetting{kProbeVariable, nullptr};

 private:
  std::mutex mutex_;
  std::vector<std::string> looked_;
};

TEST_F(OutsideLookups, AnHourOfHeadlessAutoplayLooksUpNoName) {
  GameOptions options = DefaultOptions();
  options.autoplay = true;
  StartBoard(options);
  Seconds(3600);
  ASSERT_GT(scene().FindObjectOfType<SharingBoxSpawner>()->failedProbes(), 0u) << "the sharing box never became due";
  EXPECT_EQ(log.Count("No connection for the sharing box: no probe address is set"), 1u);
  for (const engine::LogEntry& entry : log.Entries())
    if (entry.message.starts_with("No connection for the sharing box")) {
      EXPECT_EQ(entry.category, "sharing") << "the sharing box's line, not the engine's";
    }
  FramesUntilALookup();
  EXPECT_EQ(Looked(), std::vector<std::string>{});
  EXPECT_EQ(engine::Web::activeCount(), 0u);
}

// Where an address can be set for a headless run; the window plays with the build's own settings.
enum class SetIn { Environment, DataFolderFile, NowhereInAWindow };

struct AskedCase {
  const char* name;
  SetIn where;
  std::string host;
};

class AnAskedAddress : public OutsideLookups, public ::testing::WithParamInterface<AskedCase> {};

TEST_P(AnAskedAddress, IsLookedUp) {
  GameOptions options = DefaultOptions();
  std::optional<ScopedEnv> env;
  switch (GetParam().where) {
    case SetIn::Environment:
      env.emplace(kProbeVariable, "http://probe.from-environment.invalid/");
      break;
    case SetIn::DataFolderFile:
      ASSERT_TRUE(engine::WriteFileAtomic(dir.path() / "settings.json",
                                          R"({"connectivity_probe_url": "https://probe.from-data-folder.invalid/"})"));
      break;
    case SetIn::NowhereInAWindow:
      options.headless = false;
      break;
  }
  StartPastTutorial(options);
  scene().FindObjectOfType<SharingBoxSpawner>()->AllowToSpawn();
  FramesUntilALookup();
  const std::vector<std::string> looked = Looked();
  ASSERT_FALSE(looked.empty());
  EXPECT_EQ(looked.front(), GetParam().host);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnAskedAddress,
    ::testing::Values(AskedCase{"InTheEnvironment", SetIn::Environment, "probe.from-environment.invalid"},
                      AskedCase{"InTheDataFolderSettings", SetIn::DataFolderFile, "probe.from-data-folder.invalid"},
                      AskedCase{"ByTheBuildForAWindow", SetIn::NowhereInAWindow, "www.example.com"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
