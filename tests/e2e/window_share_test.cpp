// The real program in its window: reaching tier index 7 drops the sharing box once the probe (a
// loopback server here) answers, and a click on the box captures the window to screenshot.png.
#include <gtest/gtest.h>

#include "e2e/window_session.h"
#include "engine/store/prefs.h"
#include "support/loopback_server.h"

namespace {

using namespace std::chrono_literals;
using e2e::ChildProcess;

constexpr int kCells = 16;

// A finished tutorial, every cell open, and two weapons of tier index 6 in cells 0 and 1.
void WriteTwoTierSixWeapons(const std::filesystem::path& dataDir) {
  std::filesystem::create_directories(dataDir);
  auto store = engine::SqlitePrefsStore::Open(dataDir / engine::SqlitePrefsStore::FileName);
  ASSERT_TRUE(store);
  store->SetInt("TutorialStep", 9);
  store->SetInt("KeeperSaveExist", 1);
  store->SetString("TotalCoins", "100");
  store->SetInt("LastUnlockedMinion", 6);
  for (int i = 0; i < 4; ++i) store->SetInt("LockedCell_" + std::to_string(i) + "_Videos", 50);
  store->SetInt("AllMinionsCount", 2);
  for (int i = 0; i < 2; ++i) {
    store->SetInt("AllMinionsIndexes" + std::to_string(i), 6);
    store->SetInt("AllMinionsCellsIndexes" + std::to_string(i), i);
  }
  ASSERT_TRUE(store->Commit());
}

bool FileContains(const std::filesystem::path& file, const std::string& text) {
  return engine::ReadFile(file).value_or("").find(text) != std::string::npos;
}

class WindowShare : public e2e::WindowTest {};

TEST_F(WindowShare, TheSharingBoxCapturesTheWindowToTheDataFolder) {
  const auto data = dir_.path() / "data";
  WriteTwoTierSixWeapons(data);
  ASSERT_FALSE(HasFatalFailure());
  const auto cells = CellsOf(data);
  ASSERT_EQ(cells.size(), static_cast<size_t>(kCells)) << "no cells in the UI dump";

  LoopbackServer probe;
  ChildProcess game;
  const auto dump = dir_.path() / "ui.json";
  ASSERT_TRUE(OpenWindow(game,
                         {"--seconds", "30", "--data-dir", data.string(), "--region", "US", "--dump-ui", dump.string()},
                         {"IDLE_ARMORY_CONNECTIVITY_PROBE_URL=" + probe.Url()}));
  std::this_thread::sleep_for(4s);
  Drag(cells.at(0), cells.at(1));
  std::this_thread::sleep_for(2s);
  X({"key", "Escape"});  // closes the discovery panel; the box may drop 8 s later

  const auto analytics = data / "analytics.jsonl";
  for (auto until = std::chrono::steady_clock::now() + 15s;
       !FileContains(analytics, "ShareBoxDrop") && std::chrono::steady_clock::now() < until;)
    std::this_thread::sleep_for(250ms);
  ASSERT_TRUE(FileContains(analytics, "ShareBoxDrop")) << "no sharing box dropped";

  // The box lands on a random free cell: click them in turn until the picture is there.
  const auto picture = data / "screenshot.png";
  for (int cell = 0; cell < kCells && !std::filesystem::exists(picture); ++cell) {
    if (cell == 1) continue;  // the merged weapon
    Click(cells.at(cell));
    std::this_thread::sleep_for(300ms);
  }
  ASSERT_TRUE(std::filesystem::exists(picture)) << "no click captured the window";
  const e2e::Picture pic = e2e::ReadPng(picture);
  EXPECT_EQ(pic.width, static_cast<int>(std::lround(Box().width())));
  EXPECT_EQ(pic.height, static_cast<int>(std::lround(Box().height())));
  EXPECT_GT(pic.colours, 30u) << "the captured picture looks blank";

  const auto exit = game.Wait(40s);
  ASSERT_TRUE(exit) << "the game did not quit after --seconds";
  e2e::ExpectCleanExit(*exit, log_);
  // The share panel showed the same file.
  const std::string ui = engine::ReadFile(dump).value_or("");
  EXPECT_NE(ui.find("picture:" + picture.string()), std::string::npos) << "the share panel shows no picture";
}

}  // namespace
