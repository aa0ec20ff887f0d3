// The real program in its window on a virtual display: a mouse drag made with xdotool merges two
// equal weapons, the store keeps the merge, and F12 writes a screenshot that shows the game.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "desktop/letterbox.h"
#include "e2e/child_process.h"
#include "e2e/xvfb_display.h"
#include "engine/files.h"
#include "engine/prefs.h"
#include "support/game_fixture.h"

namespace {

using namespace std::chrono_literals;
using e2e::ChildProcess;
using e2e::FindProgram;
using e2e::RunAndRead;

constexpr int kScreenW = 720, kScreenH = 1280;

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

// The centres of the board's cells on the canvas, from the UI dump of a short headless run.
std::map<int, engine::Vec2> CellCentres(const std::filesystem::path& dump) {
  std::map<int, engine::Vec2> centres;
  const auto text = engine::ReadFile(dump);
  if (!text) return centres;
  for (const auto& row : nlohmann::json::parse(*text)) {
    const std::string path = row["path"];
    const size_t at = path.rfind("/Cell_");
    if (at == std::string::npos || !row.contains("rect")) continue;
    const std::string index = path.substr(at + 6);
    if (index.empty() || index.find_first_not_of("0123456789") != std::string::npos) continue;
    const auto& r = row["rect"];
    centres[std::stoi(index)] = {r[0].get<float>() + r[2].get<float>() / 2, r[1].get<float>() + r[3].get<float>() / 2};
  }
  return centres;
}

// The X11, D-Bus and GL libraries a window loads keep some allocations to the end of the process
// (and unload before a leak report could name them), so leaks are looked for in the headless run only.
std::string WindowSanitizerOptions() {
  const char* asan = std::getenv("ASAN_OPTIONS");
  return std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") + "detect_leaks=0";
}

struct WindowGeometry {
  int x = 0, y = 0, width = 0, height = 0;
};

std::optional<WindowGeometry> ParseGeometry(const std::string& shell) {
  WindowGeometry g;
  int found = 0;
  std::istringstream in(shell);
  std::string line;
  while (std::getline(in, line)) {
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq);
    const int value = std::atoi(line.c_str() + eq + 1);
    if (key == "X") g.x = value, ++found;
    if (key == "Y") g.y = value, ++found;
    if (key == "WIDTH") g.width = value, ++found;
    if (key == "HEIGHT") g.height = value, ++found;
  }
  if (found != 4 || g.width <= 0 || g.height <= 0) return std::nullopt;
  return g;
}

struct Picture {
  int width = 0, height = 0;
  size_t colours = 0;
};

Picture ReadPng(const std::filesystem::path& file) {
  Picture pic;
  cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
    cairo_surface_flush(s);
    pic.width = cairo_image_surface_get_width(s);
    pic.height = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    std::set<uint32_t> colours;
    for (int y = 0; y < pic.height; y += 3)
      for (int x = 0; x < pic.width; x += 3)
        colours.insert(reinterpret_cast<const uint32_t*>(data + y * stride)[x] & 0xF0F0F0u);
    pic.colours = colours.size();
  }
  cairo_surface_destroy(s);
  return pic;
}

class WindowMerge : public ::testing::Test {
 protected:
  void SetUp() override {
#ifndef IA_HAVE_DESKTOP
    GTEST_SKIP() << "built without the desktop front end";
#endif
    xdotool_ = FindProgram("xdotool");
    if (FindProgram("Xvfb").empty() || xdotool_.empty())
      GTEST_SKIP() << "Xvfb and xdotool are needed for the window test (./test.sh installs them)";
  }

  void TearDown() override {
    if (!HasFailure()) return;
    if (auto text = engine::ReadFile(log_)) std::cerr << "--- what the programs printed ---\n" << *text;
  }

  std::string X(std::vector<std::string> args) {
    args.insert(args.begin(), xdotool_);
    return RunAndRead(args, {"DISPLAY=" + display_}, log_);
  }

  TempDir dir_;
  std::filesystem::path log_ = dir_.path() / "run.log";
  std::string xdotool_;
  std::string display_;
};

TEST_F(WindowMerge, AMouseDragInTheWindowMergesTwoEqualWeapons) {
  const auto data = dir_.path() / "data";
  WriteTwoEqualWeapons(data);
  ASSERT_FALSE(HasFatalFailure());

  // The layout, read from the same save played headless in a copy of the folder.
  const auto probe = dir_.path() / "probe";
  std::filesystem::copy(data, probe, std::filesystem::copy_options::recursive);
  int rc = -1;
  RunAndRead({IA_PROGRAM, "--headless", "--seconds", "2", "--data-dir", probe.string(), "--dump-ui",
              (probe / "ui.json").string()},
             {}, log_, &rc);
  ASSERT_EQ(rc, 0);
  const auto cells = CellCentres(probe / "ui.json");
  ASSERT_TRUE(cells.contains(0) && cells.contains(1)) << "no cells in the UI dump";

  e2e::XvfbDisplay display(dir_.path() / "xvfb.log", kScreenW, kScreenH);
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
  display_ = display.name();

  ChildProcess game;
  ASSERT_TRUE(game.Start({IA_PROGRAM, "--seconds", "15", "--data-dir", data.string(), "--seed", "7"},
                         {"DISPLAY=" + display_, WindowSanitizerOptions()}, log_));
  std::string window;
  for (auto until = std::chrono::steady_clock::now() + 20s;
       window.empty() && std::chrono::steady_clock::now() < until;) {
    std::this_thread::sleep_for(200ms);
    std::istringstream ids(X({"search", "--name", "^Idle Armory$"}));
    ids >> window;
  }
  ASSERT_FALSE(window.empty()) << "the window did not open; see " << log_;
  const auto geometry = ParseGeometry(X({"getwindowgeometry", "--shell", window}));
  ASSERT_TRUE(geometry);
  std::this_thread::sleep_for(4s);  // the saved weapons are back and the start-up delays are over

  const desktop::Letterbox box(geometry->width, geometry->height);
  auto screen = [&](engine::Vec2 canvas) {
    const engine::Vec2 p = box.ToScreen(canvas);
    return std::pair{std::to_string(geometry->x + static_cast<int>(p.x)),
                     std::to_string(geometry->y + static_cast<int>(p.y))};
  };
  const auto [fromX, fromY] = screen(cells.at(0));
  X({"mousemove", fromX, fromY});
  std::this_thread::sleep_for(200ms);
  X({"mousedown", "1"});
  constexpr int kSteps = 12;
  for (int i = 1; i <= kSteps; ++i) {
    const auto [x, y] = screen(engine::Vec2::Lerp(cells.at(0), cells.at(1), static_cast<float>(i) / kSteps));
    X({"mousemove", x, y});
    std::this_thread::sleep_for(40ms);
  }
  X({"mouseup", "1"});
  std::this_thread::sleep_for(1500ms);
  X({"key", "F12"});

  const auto exit = game.Wait(40s);
  ASSERT_TRUE(exit) << "the game did not quit after --seconds";
  EXPECT_EQ(*exit, 0);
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
  const Picture pic = ReadPng(shots.front());
  EXPECT_EQ(pic.width, static_cast<int>(std::lround(box.width())));
  EXPECT_EQ(pic.height, static_cast<int>(std::lround(box.height())));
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
             {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", WindowSanitizerOptions()}, log, &rc);
  EXPECT_EQ(rc, 1);
  const std::string printed = engine::ReadFile(log).value_or("");
  EXPECT_NE(printed.find("idle-armory: no display found"), std::string::npos) << printed;
  EXPECT_NE(printed.find("run with --headless"), std::string::npos) << printed;
}

}  // namespace
