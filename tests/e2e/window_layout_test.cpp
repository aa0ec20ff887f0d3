// The real program in its window on a virtual display: the bottom row (drop bar, shop button,
// sell slot) never meets the banner, on the phone and the tablet, in the tutorial and after it;
// and a weapon dragged onto the sell slot with the mouse is sold.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "desktop/letterbox.h"
#include "e2e/child_process.h"
#include "e2e/leak_check.h"
#include "e2e/xvfb_display.h"
#include "engine/files.h"
#include "engine/store/prefs.h"
#include "support/game_fixture.h"

namespace {

using namespace std::chrono_literals;
using e2e::ChildProcess;
using e2e::FindProgram;
using e2e::RunAndRead;

constexpr int kScreenW = 1000, kScreenH = 1400;

// A finished tutorial and a weapon of each tier from 0 up, one per free cell, so nothing can merge.
void WriteBoard(const std::filesystem::path& dataDir, int weapons) {
  // Weapon i has tier i and lies in cell i: with 6 weapons, tiers 0 to 5 fill cells 0 to 5 and the
  // last unlocked tier is 5. `weapons` must be at least 1. A failed ASSERT leaves only this
  // function, so the caller has to check for it.
  std::filesystem::create_directories(dataDir);
  auto store = engine::SqlitePrefsStore::Open(dataDir / engine::SqlitePrefsStore::FileName);
  ASSERT_TRUE(store);
  store->SetInt("TutorialStep", 9);
  store->SetInt("KeeperSaveExist", 1);
  store->SetInt("FirstVornakStart", 1);
  store->SetString("TotalCoins", "100");
  store->SetInt("LastUnlockedMinion", weapons - 1);
  store->SetInt("AllMinionsCount", weapons);
  for (int i = 0; i < weapons; ++i) {
    store->SetInt("AllMinionsIndexes" + std::to_string(i), i);
    store->SetInt("AllMinionsCellsIndexes" + std::to_string(i), i);
  }
  ASSERT_TRUE(store->Commit());
}

struct Row {
  bool active = false;
  engine::Rect rect;
};

// Rows of the UI dump by the end of their path.
std::map<std::string, Row> ReadDump(const std::filesystem::path& dump, const std::vector<std::string>& names) {
  // A dump that cannot be read gives an empty map, and a name that was not found has no entry, so
  // callers ask contains() before at().
  std::map<std::string, Row> found;
  const auto text = engine::ReadFile(dump);
  if (!text) return found;
  for (const auto& row : nlohmann::json::parse(*text)) {
    const std::string path = row["path"];
    if (!row.contains("rect")) continue;
    for (const std::string& name : names) {
      // The name must be a whole last part of the path: "SellSlot" fits ".../SellSlot" but not
      // ".../BigSellSlot". compare() gives 0 for a match, so any other result skips the name.
      if (path.size() < name.size() + 1 || path.compare(path.size() - name.size() - 1, std::string::npos, "/" + name))
        continue;
      const auto& r = row["rect"];
      // The four numbers are x, y, width and height. When several paths end in the same name, the
      // last one in the dump wins.
      found[name] = {row["active"].get<bool>(),
                     {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()}};
    }
  }
  return found;
}

// The comparisons are strict, so rectangles that only touch do not intersect: one from 0 to 10 and
// one from 10 to 20 are apart.
bool Intersect(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Finds the tools or skips the test, and gathers the output of the started programs in one log,
// which is printed only after a failure.
class WindowLayout : public ::testing::Test {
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

  // Runs xdotool with `args` and returns what it printed. display_ must have been set to a running
  // display before the first call.
  std::string X(std::vector<std::string> args) {
    args.insert(args.begin(), xdotool_);
    return RunAndRead(args, {"DISPLAY=" + display_}, log_);
  }

  TempDir dir_;
  std::filesystem::path log_ = dir_.path() / "run.log";
  std::string xdotool_;
  std::string display_;
};

TEST_F(WindowLayout, TheBannerTheDropBarAndTheButtonsNeverOverlap) {
  struct Run {
    const char* name;
    bool tablet;
    bool tutorialDone;
  };
  const std::vector<Run> runs = {{"phone-tutorial", false, false}, {"phone", false, true}, {"tablet", true, true}};
  // All at once, each on its own display: a window that loses the focus pauses. With instant ads
  // the banner is up 10 s after start (5 s once the tutorial is over); the games run past that
  // with a margin for a loaded machine.
  std::vector<std::unique_ptr<e2e::XvfbDisplay>> displays;
  // Declared after the displays and so destroyed before them: when an ASSERT leaves the test
  // early, no game outlives the display it draws on.
  std::vector<std::unique_ptr<ChildProcess>> games;
  for (const Run& run : runs) {
    const auto data = dir_.path() / run.name;
    // The tutorial run gets an empty folder, which makes it a new game; the other two start from a
    // board of 6 weapons.
    if (run.tutorialDone)
      WriteBoard(data, 6);
    else
      std::filesystem::create_directories(data);
    displays.push_back(std::make_unique<e2e::XvfbDisplay>(dir_.path() / "xvfb.log", kScreenW, kScreenH));
    ASSERT_FALSE(displays.back()->name().empty()) << "Xvfb did not start";
    std::vector<std::string> args = {IA_PROGRAM,    "--seconds", "16",
                                     "--ads",       "instant",   "--data-dir",
                                     data.string(), "--dump-ui", (data / "ui.json").string()};
    if (run.tablet) args.insert(args.end(), {"--device", "tablet"});
    games.push_back(std::make_unique<ChildProcess>());
    ASSERT_TRUE(games.back()->Start(args, e2e::WithLeakCheck({"DISPLAY=" + displays.back()->name()}), log_));
  }
  // The games run side by side, so waiting for them in turn takes about as long as the slowest
  // one.
  for (auto& game : games) {
    const auto exit = game->Wait(60s);
    ASSERT_TRUE(exit) << "a game did not quit after --seconds";
    e2e::ExpectCleanExit(*exit, log_);
  }

  const std::vector<std::string> names = {"BannerAd", "Clicker", "ShopButton", "SellSlot"};
  for (const Run& run : runs) {
    SCOPED_TRACE(run.name);
    const auto rows = ReadDump(dir_.path() / run.name / "ui.json", names);
    // The banner must be active as well as present, since a hidden one would make the overlap
    // checks below pointless.
    ASSERT_TRUE(rows.contains("BannerAd") && rows.at("BannerAd").active) << "no banner on screen";
    ASSERT_TRUE(rows.contains("Clicker") && rows.contains("ShopButton") && rows.contains("SellSlot"));
    // j starts behind i, so each pair is compared once: 6 pairs for the 4 names.
    for (size_t i = 0; i < names.size(); ++i)
      for (size_t j = i + 1; j < names.size(); ++j)
        EXPECT_FALSE(Intersect(rows.at(names[i]).rect, rows.at(names[j]).rect)) << names[i] << " and " << names[j];
    // The dump's rectangles are measured on a canvas 960 wide on the tablet and 720 on the phone;
    // half a unit is allowed for rounding.
    const float width = run.tablet ? 960 : 720;
    for (const std::string& name : names) {
      const engine::Rect& r = rows.at(name).rect;
      EXPECT_GE(r.x, 0) << name;
      EXPECT_LE(r.x + r.width, width + 0.5f) << name << " runs off the screen";
    }
  }
}

TEST_F(WindowLayout, AWeaponDraggedOntoTheSellSlotIsSold) {
  const auto data = dir_.path() / "data";
  WriteBoard(data, 12);  // every free cell holds a weapon of its own tier: nothing can merge
  // An ASSERT that fails inside WriteBoard does not end this test, so it is asked for here.
  ASSERT_FALSE(HasFatalFailure());
  // The headless run that finds out where things lie plays on a copy, so whatever it saves leaves
  // the window game's board as written.
  const auto probe = dir_.path() / "probe";
  std::filesystem::copy(data, probe, std::filesystem::copy_options::recursive);
  int rc = -1;
  RunAndRead({IA_PROGRAM, "--headless", "--seconds", "3", "--data-dir", probe.string(), "--dump-ui",
              (probe / "ui.json").string()},
             {}, log_, &rc);
  ASSERT_EQ(rc, 0);
  const auto rows = ReadDump(probe / "ui.json", {"Cell_0", "SellSlot"});
  ASSERT_TRUE(rows.contains("Cell_0") && rows.contains("SellSlot"));
  auto centre = [](const engine::Rect& r) { return engine::Vec2{r.x + r.width / 2, r.y + r.height / 2}; };
  // Both points are in canvas units and need converting before the mouse can use them. Cell_0
  // holds the weapon of tier 0.
  const engine::Vec2 from = centre(rows.at("Cell_0").rect), to = centre(rows.at("SellSlot").rect);

  e2e::XvfbDisplay display(dir_.path() / "xvfb.log", 720, 1280);
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
  display_ = display.name();
  ChildProcess game;
  // Long enough for a window that opens late on a loaded machine, the wait and the drag.
  ASSERT_TRUE(game.Start({IA_PROGRAM, "--seconds", "16", "--data-dir", data.string(), "--seed", "7"},
                         e2e::WithLeakCheck({"DISPLAY=" + display_}), log_));
  std::string window;
  // Asks every 200 ms for up to 20 s. While no window has the title, xdotool prints no id and
  // `window` stays empty; with several ids the first is taken.
  for (auto until = std::chrono::steady_clock::now() + 20s;
       window.empty() && std::chrono::steady_clock::now() < until;) {
    std::this_thread::sleep_for(200ms);
    std::istringstream ids(X({"search", "--name", "^Idle Armory$"}));
    ids >> window;
  }
  ASSERT_FALSE(window.empty()) << "the window did not open; see " << log_;
  // With --shell the answer is one NAME=number per line, such as WIDTH=720, which the loop splits
  // at the equals sign.
  std::istringstream shell(X({"getwindowgeometry", "--shell", window}));
  std::map<std::string, int> g;
  for (std::string line; std::getline(shell, line);)
    if (const size_t eq = line.find('='); eq != std::string::npos) g[line.substr(0, eq)] = std::atoi(&line[eq + 1]);
  // operator[] gives 0 for a name that was not printed, so this also catches an answer without a
  // size.
  ASSERT_GT(g["WIDTH"], 0);
  std::this_thread::sleep_for(4s);  // the saved weapons are back

  const desktop::Letterbox box(g["WIDTH"], g["HEIGHT"]);
  // The letterbox turns a canvas point into a point in the window; adding the window's own X and Y
  // makes it the screen position that mousemove expects.
  auto screen = [&](engine::Vec2 canvas) {
    const engine::Vec2 p = box.ToScreen(canvas);
    return std::pair{std::to_string(g["X"] + static_cast<int>(p.x)), std::to_string(g["Y"] + static_cast<int>(p.y))};
  };
  const auto [fromX, fromY] = screen(from);
  X({"mousemove", fromX, fromY});
  std::this_thread::sleep_for(200ms);
  X({"mousedown", "1"});
  constexpr int kSteps = 12;
  // The pointer travels in 12 steps of 40 ms, about half a second, so the game can see the drag
  // under way and not just a jump. The cast keeps the division from being a whole-number one: step
  // 3 is 0.25 of the way, and step 12 is exactly the sell slot.
  for (int i = 1; i <= kSteps; ++i) {
    const auto [x, y] = screen(engine::Vec2::Lerp(from, to, static_cast<float>(i) / kSteps));
    X({"mousemove", x, y});
    std::this_thread::sleep_for(40ms);
  }
  X({"mouseup", "1"});

  // The store and the log are read only after the game has quit by itself, when its last writes
  // are done.
  const auto exit = game.Wait(40s);
  ASSERT_TRUE(exit) << "the game did not quit after --seconds";
  e2e::ExpectCleanExit(*exit, log_);
  auto store = engine::SqlitePrefsStore::Open(data / engine::SqlitePrefsStore::FileName);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("SoldWeaponsCount", 0), 1);
  // The log counts tiers from 1, so the weapon stored as tier 0 in cell 0 appears there as tier 1.
  // This shows that the dragged weapon was the one sold, where the counter above shows only that
  // one was.
  const std::string logged = engine::ReadFile(data / "idle-armory.log").value_or("");
  EXPECT_NE(logged.find("Sold a weapon of tier 1 for "), std::string::npos) << "the lowest weapon was not sold";
}

}  // namespace
