// The real program in its window on a virtual display: a mouse drag made with xdotool merges two
// equal weapons, the store keeps the merge, and F12 writes a screenshot that shows the game.
#include <gtest/gtest.h>

#include <cstdlib>

#include "e2e/window_session.h"
#include "engine/store/prefs.h"

namespace {

using namespace std::chrono_literals;
using e2e::ChildProcess;
using e2e::RunAndRead;

// A finished tutorial and two weapons of tier 0 in cells 0 and 1.
void WriteTwoEqualWeapons(const std::filesystem::path& dataDir) {
  std::filesystem::create_directories(dataDir);
  auto store = engine::SqlitePrefsStore::Open(dataDir / engine::SqlitePrefsStore::FileName);
  ASSERT_TRUE(store);
  store->SetInt("TutorialStep", 9);
  store->SetInt("KeeperSaveExist", 1);
  store->SetString("TotalCoins", "100");  // a store save always has its totals
  store->SetInt("AllMinionsCount", 2);
  store->SetInt("AllMinionsIndexes0", 0);
  store->SetInt("AllMinionsIndexes1", 0);
  store->SetInt("AllMinionsCellsIndexes0", 0);
  store->SetInt("AllMinionsCellsIndexes1", 1);
  ASSERT_TRUE(store->Commit());
}

class WindowMerge : public e2e::WindowTest {};

TEST_F(WindowMerge, AMouseDragInTheWindowMergesTwoEqualWeapons) {
  const auto data = dir_.path() / "data";
  WriteTwoEqualWeapons(data);
  ASSERT_FALSE(HasFatalFailure());

  const auto cells = CellsOf(data);
  ASSERT_TRUE(cells.contains(0) && cells.contains(1)) << "no cells in the UI dump";

  ChildProcess game;
  ASSERT_TRUE(OpenWindow(game, {"--seconds", "15", "--data-dir", data.string(), "--seed", "7"}, {}));
  std::this_thread::sleep_for(4s);  // the saved weapons are back and the start-up delays are over
  Drag(cells.at(0), cells.at(1));
  std::this_thread::sleep_for(1500ms);
  X({"key", "F12"});

  const auto exit = game.Wait(40s);
  ASSERT_TRUE(exit) << "the game did not quit after --seconds";
  e2e::ExpectCleanExit(*exit, log_);
  // The summary line measures the run it closes: fifteen seconds and more of a window.
  const std::string printed = engine::ReadFile(log_).value_or("");
  const size_t wall = printed.find("\"wall_ms\":");
  ASSERT_NE(wall, std::string::npos) << printed;
  EXPECT_GE(std::atol(printed.c_str() + wall + 10), 15000) << printed.substr(wall, 20);

  auto store = engine::SqlitePrefsStore::Open(data / engine::SqlitePrefsStore::FileName);
  ASSERT_TRUE(store);
  std::map<int, int> tierInCell;
  for (int i = 0; i < store->GetInt("AllMinionsCount", 0); ++i)
    tierInCell[store->GetInt("AllMinionsCellsIndexes" + std::to_string(i), -1)] =
        store->GetInt("AllMinionsIndexes" + std::to_string(i), -1);
  ASSERT_TRUE(tierInCell.contains(1)) << "nothing saved in cell 1";
  EXPECT_EQ(tierInCell[1], 1) << "the weapons were not merged";
  EXPECT_EQ(std::count_if(tierInCell.begin(), tierInCell.end(), [](auto& kv) { return kv.second == 1; }), 1);
  EXPECT_FALSE(tierInCell.contains(0) && tierInCell[0] == 0) << "the dragged weapon is still in cell 0";

  std::vector<std::filesystem::path> shots;
  for (const auto& e : std::filesystem::directory_iterator(data))
    if (e.path().filename().string().starts_with("screenshot-")) shots.push_back(e.path());
  ASSERT_EQ(shots.size(), 1u) << "F12 wrote no screenshot";
  const e2e::Picture pic = e2e::ReadPng(shots.front());
  EXPECT_EQ(pic.width, static_cast<int>(std::lround(Box().width())));
  EXPECT_EQ(pic.height, static_cast<int>(std::lround(Box().height())));
  EXPECT_GT(pic.colours, 30u) << "the screenshot looks blank";
}

}  // namespace

namespace {

TEST(WindowWithoutDisplay, SaysSoAndExitsWithOne) {
#ifndef IA_HAVE_DESKTOP
  GTEST_SKIP() << "built without the desktop front end";
#endif
  TempDir dir;
  const auto log = dir.path() / "run.log";
  int rc = -1;
  RunAndRead({IA_PROGRAM, "--seconds", "1", "--data-dir", (dir.path() / "data").string()},
             e2e::WithLeakCheck({"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="}), log, &rc);
  EXPECT_EQ(rc, 1);
  const std::string printed = engine::ReadFile(log).value_or("");
  EXPECT_NE(printed.find("idle-armory: no display found"), std::string::npos) << printed;
  EXPECT_NE(printed.find("run with --headless"), std::string::npos) << printed;
}

}  // namespace
