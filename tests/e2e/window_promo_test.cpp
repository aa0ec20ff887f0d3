// The real program in its window on a virtual display, against the local promotion server: the
// settings panel's "More games" entry plays the promotion video from the decoded file, the panel
// closes at its end, the server has the impression, and a tap on an app card reports the click.
#include <cairo.h>
#include <gtest/gtest.h>

#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "desktop/letterbox.h"
#include "e2e/child_process.h"
#include "e2e/leak_check.h"
#include "e2e/xvfb_display.h"
#include "engine/files.h"
#include "engine/store/prefs.h"
#include "promo_server.h"
#include "support/game_fixture.h"

namespace {

using namespace std::chrono_literals;
using e2e::ChildProcess;
using e2e::FindProgram;
using e2e::RunAndRead;

// The virtual display gets this size. The window's own size is asked of xdotool later, so nothing
// below assumes that the two agree.
constexpr int kScreenW = 720, kScreenH = 1280;
const std::string kImpressions = "/api/v2/track/impression";
const std::string kClicks = "/api/v2/track/click";

// A failed ASSERT returns from this helper only, so the caller has to look at HasFatalFailure()
// before it goes on.
void WriteFinishedTutorial(const std::filesystem::path& dataDir) {
  std::filesystem::create_directories(dataDir);
  auto store = engine::SqlitePrefsStore::Open(dataDir / engine::SqlitePrefsStore::FileName);
  ASSERT_TRUE(store);
  store->SetInt("TutorialStep", 9);
  ASSERT_TRUE(store->Commit());
}

// Canvas centres of objects by the end of their path, from a UI dump.
std::map<std::string, engine::Vec2> Centres(const std::filesystem::path& dump, const std::vector<std::string>& ends) {
  std::map<std::string, engine::Vec2> centres;
  const auto text = engine::ReadFile(dump);
  // A missing dump gives an empty map, which the caller's check on the number of entries turns
  // into a failure.
  if (!text) return centres;
  for (const auto& row : nlohmann::json::parse(*text)) {
    const std::string path = row["path"];
    // The added slash makes a name match a whole last path segment: "Card0" fits ".../Card0" but
    // not ".../BigCard0". When several rows fit, the first one is kept.
    for (const std::string& end : ends)
      if (path.ends_with("/" + end) && !centres.contains(end)) {
        const auto& r = row["rect"];
        // A rect is x, y, width, height, so {100, 200, 80, 40} has its centre at (140, 220).
        centres[end] = {r[0].get<float>() + r[2].get<float>() / 2, r[1].get<float>() + r[3].get<float>() / 2};
      }
  }
  return centres;
}

struct Pixel {
  int r = 0, g = 0, b = 0;
};

// One pixel of a PNG; nullopt when it cannot be read.
std::optional<Pixel> PixelOf(const std::filesystem::path& file, int x, int y) {
  // Cairo hands back an error surface rather than null when the file cannot be read, so the status
  // is tested first and the surface is destroyed on both paths.
  cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
  std::optional<Pixel> out;
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS && x >= 0 && y >= 0 && x < cairo_image_surface_get_width(s) &&
      y < cairo_image_surface_get_height(s)) {
    cairo_surface_flush(s);
    // The stride counts bytes and may exceed width * 4, so the row is found in bytes before the
    // cast, and x then steps in whole pixels.
    const uint32_t v =
        reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s))[x];
    // Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: 0xFF285AE6 gives 40, 90,
    // 230.
    out = Pixel{static_cast<int>(v >> 16 & 255), static_cast<int>(v >> 8 & 255), static_cast<int>(v & 255)};
  }
  cairo_surface_destroy(s);
  return out;
}

// The pixel once the file reads as a whole picture: the game may still be writing it.
std::optional<Pixel> PixelWhenWritten(const std::filesystem::path& file, int x, int y) {
  for (auto until = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < until;) {
    if (auto p = PixelOf(file, x, y)) return p;
    std::this_thread::sleep_for(100ms);
  }
  // One last try, for a file that was completed during the final sleep.
  return PixelOf(file, x, y);
}

// The test video's background: green fixed near 90 while red rises from 40 and blue falls from 230.
bool LooksLikeTheVideo(const Pixel& p) {
  // The first picture, near 40, 90, 230, passes with a red and blue sum of 270 and a maximum of
  // 230. A grey of 90, 90, 90 fails because its sum is only 180.
  return p.g > 60 && p.g < 125 && p.r + p.b > 220 && p.r + p.b < 330 && std::max(p.r, p.b) > 120;
}

// Holds the promotion server, the display name and the shared log for one test. When SetUp skips,
// the test body is not run but TearDown still is.
class WindowPromo : public ::testing::Test {
 protected:
  void SetUp() override {
#ifndef IA_HAVE_DESKTOP
    GTEST_SKIP() << "built without the desktop front end";
#endif
    xdotool_ = FindProgram("xdotool");
    if (FindProgram("Xvfb").empty() || xdotool_.empty())
      GTEST_SKIP() << "Xvfb and xdotool are needed for the window test (./test.sh installs them)";
    // The server has to be up before PromoEnv() asks for its base address.
    ASSERT_TRUE(server_.Start());
    server_.ServeDemoMedia();
    server_.SetConfigReply(server_.DemoConfig());
  }

  void TearDown() override {
    server_.Stop();
    if (!HasFailure()) return;
    if (auto text = engine::ReadFile(log_)) std::cerr << "--- what the programs printed ---\n" << *text;
  }

  // Both the headless run and the window run get these settings, so both talk to the local server.
  // The test's last check expects {app_id} to be filled in with the promoted app's id.
  std::vector<std::string> PromoEnv() const {
    return {"IDLE_ARMORY_PROMO_BASE_URL=" + server_.Base(), "IDLE_ARMORY_PROMO_APPLE_APP_ID=42",
            "IDLE_ARMORY_STORE_PAGE_URL=https://store.example.com/app?id={app_id}"};
  }

  // Runs xdotool against the virtual display and returns what it printed. display_ must be set
  // before the first call.
  std::string X(std::vector<std::string> args) {
    args.insert(args.begin(), xdotool_);
    return RunAndRead(args, {"DISPLAY=" + display_}, log_);
  }

  // Polls until the path has at least `count` requests. Extra requests pass too, so a caller that
  // needs an exact number must compare it separately.
  bool ServerGot(const std::string& path, size_t count, std::chrono::seconds within) {
    for (auto until = std::chrono::steady_clock::now() + within; std::chrono::steady_clock::now() < until;) {
      if (server_.CountTo(path) >= count) return true;
      std::this_thread::sleep_for(100ms);
    }
    return server_.CountTo(path) >= count;
  }

  // Waits up to 5 s for at least `expected` screenshots and returns the last one by name, or
  // nullopt if too few appear. The file may still be incomplete, hence PixelWhenWritten.
  std::optional<std::filesystem::path> NewestShot(const std::filesystem::path& data, size_t expected) {
    std::vector<std::filesystem::path> shots;
    for (auto until = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < until;) {
      shots.clear();
      for (const auto& e : std::filesystem::directory_iterator(data))
        if (e.path().filename().string().starts_with("screenshot-")) shots.push_back(e.path());
      if (shots.size() >= expected) break;
      std::this_thread::sleep_for(100ms);
    }
    if (shots.size() < expected) return std::nullopt;
    std::sort(shots.begin(), shots.end());
    return shots.back();
  }

  // Must stay above log_, whose initialiser uses it: members are initialised in the order they are
  // declared.
  TempDir dir_;
  std::filesystem::path log_ = dir_.path() / "run.log";
  std::string xdotool_;
  std::string display_;
  promo::PromoServer server_;
};

TEST_F(WindowPromo, MoreGamesPlaysTheDecodedVideoClosesAtItsEndAndACardTapReportsTheClick) {
  const auto data = dir_.path() / "data";
  WriteFinishedTutorial(data);
  ASSERT_FALSE(HasFatalFailure());

  // The headless run plays a copy of the folder, so the window run still starts from the save as
  // it was written.
  const auto probe = dir_.path() / "probe";
  std::filesystem::copy(data, probe, std::filesystem::copy_options::recursive);
  int rc = -1;
  std::vector<std::string> probeEnv = PromoEnv();
  RunAndRead({IA_PROGRAM, "--headless", "--seconds", "3", "--data-dir", probe.string(), "--dump-ui",
              (probe / "ui.json").string()},
             probeEnv, log_, &rc);
  ASSERT_EQ(rc, 0);
  const auto at = Centres(probe / "ui.json", {"SettingsButton", "MoreGamesButton", "Card0"});
  ASSERT_EQ(at.size(), 3u) << "the settings button, the more games entry or a card is missing from the UI dump";
  // Counted after the headless run, which uses the same server, so that only the requests added by
  // the window run are judged.
  const size_t impressionsBefore = server_.CountTo(kImpressions);
  const size_t clicksBefore = server_.CountTo(kClicks);
  const std::string video = "/api/v2/media/tankrush.mp4";
  const size_t videosBefore = server_.CountTo(video);

  // Declared before the game's process object, so it is destroyed after it and the display
  // outlives the game.
  e2e::XvfbDisplay display(dir_.path() / "xvfb.log", kScreenW, kScreenH);
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
  display_ = display.name();
  std::vector<std::string> env = PromoEnv();
  env.push_back("DISPLAY=" + display_);
  env = e2e::WithLeakCheck(std::move(env));
  // The desktop's link opener is replaced by one that writes down what it was asked to open.
  const auto bin = dir_.path() / "bin";
  const auto openedLinks = dir_.path() / "opened.txt";
  std::filesystem::create_directories(bin);
  ASSERT_TRUE(engine::WriteFileAtomic(bin / "xdg-open",
                                      "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + openedLinks.string() + "'\n"));
  // Without the execute permission the script could not be run as a program.
  std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
  // The folder comes first in PATH so that its xdg-open is found before the desktop's own, while
  // other programs are still found in the rest.
  env.push_back("PATH=" + bin.string() + ":" + std::getenv("PATH"));
  ChildProcess game;
  // The fixed sleeps below add up to about 9 s and the polling comes on top. A longer wait further
  // down may need a longer run here, or the game quits before the last tap.
  ASSERT_TRUE(game.Start({IA_PROGRAM, "--seconds", "18", "--data-dir", data.string(), "--seed", "7"}, env, log_));
  std::string window;
  for (auto until = std::chrono::steady_clock::now() + 20s;
       window.empty() && std::chrono::steady_clock::now() < until;) {
    std::this_thread::sleep_for(200ms);
    // The anchors demand the exact title. The search prints nothing until the window exists, and
    // of several ids the first is taken.
    std::istringstream ids(X({"search", "--name", "^Idle Armory$"}));
    ids >> window;
  }
  ASSERT_FALSE(window.empty()) << "the window did not open; see " << log_;
  std::istringstream shell(X({"getwindowgeometry", "--shell", window}));
  std::map<std::string, int> g;
  for (std::string line; std::getline(shell, line);)
    if (const auto eq = line.find('='); eq != std::string::npos)
      g[line.substr(0, eq)] = std::atoi(line.c_str() + eq + 1);
  // A key that xdotool did not print reads as 0 from the map, so a missing size fails here before
  // the letterbox is built from it.
  ASSERT_GT(g["WIDTH"], 0);
  ASSERT_GT(g["HEIGHT"], 0);
  const desktop::Letterbox box(g["WIDTH"], g["HEIGHT"]);
  // Canvas points go through the letterbox to window points, and adding the window's origin makes
  // them the screen points xdotool expects. The pauses let the game handle the move before the
  // click, and the click before the next step.
  auto tap = [&](engine::Vec2 canvas) {
    const engine::Vec2 p = box.ToScreen(canvas);
    X({"mousemove", std::to_string(g["X"] + static_cast<int>(p.x)), std::to_string(g["Y"] + static_cast<int>(p.y))});
    std::this_thread::sleep_for(150ms);
    X({"click", "1"});
    std::this_thread::sleep_for(500ms);
  };
  // The top bar shows 2 s after the start; the kit fetches the video once it is ready.
  std::this_thread::sleep_for(4s);
  ASSERT_TRUE(ServerGot(video, videosBefore + 1, 10s)) << "the window's kit never fetched the video";
  std::this_thread::sleep_for(300ms);  // written to its file

  tap(at.at("SettingsButton"));
  tap(at.at("MoreGamesButton"));
  // The video (48 pictures at 24 a second) is playing: its picture fills the middle of the screen.
  X({"key", "F12"});
  const auto during = NewestShot(data, 1);
  ASSERT_TRUE(during) << "F12 wrote no screenshot";
  // The screenshot holds the canvas area only.
  const engine::Vec2 onScreen = box.ToScreen(engine::Vec2{360, 640 + 360});
  // Taking off the viewport's origin removes the bars: with a viewport starting at x = 40, screen
  // x 400 is picture x 360.
  const engine::Vec2 inPicture{onScreen.x - box.viewport().x, onScreen.y - box.viewport().y};
  const auto videoPixel = PixelWhenWritten(*during, static_cast<int>(inPicture.x), static_cast<int>(inPicture.y));
  ASSERT_TRUE(videoPixel);
  EXPECT_TRUE(LooksLikeTheVideo(*videoPixel))
      << "not a picture of the decoded video: " << videoPixel->r << "," << videoPixel->g << "," << videoPixel->b;
  EXPECT_TRUE(ServerGot(kImpressions, impressionsBefore + 4, 10s)) << "the three cards and the video were not reported";

  // 48 pictures at 24 a second last 2 s, so this wait outlasts the video even if it had only just
  // begun.
  std::this_thread::sleep_for(2500ms);  // past the video's end
  X({"key", "F12"});
  // The first screenshot is still in the folder, so two files are needed before the last one can
  // be the new one.
  const auto after = NewestShot(data, 2);
  ASSERT_TRUE(after);
  const auto afterPixel = PixelWhenWritten(*after, static_cast<int>(inPicture.x), static_cast<int>(inPicture.y));
  ASSERT_TRUE(afterPixel);
  EXPECT_FALSE(LooksLikeTheVideo(*afterPixel)) << "the video panel is still up";

  tap(at.at("Card0"));
  EXPECT_TRUE(ServerGot(kClicks, clicksBefore + 1, 10s)) << "the card tap reported no click";
  // ServerGot also accepts more than it was asked for; this makes sure that one tap gave one
  // click.
  EXPECT_EQ(server_.CountTo(kClicks), clicksBefore + 1);

  const auto exit = game.Wait(40s);
  ASSERT_TRUE(exit) << "the game did not quit after --seconds";
  e2e::ExpectCleanExit(*exit, log_);
  // Read after the game has ended. If no link was opened the file is missing, and the empty text
  // fails the check below.
  const std::string opened = engine::ReadFile(openedLinks).value_or("");
  EXPECT_TRUE(opened.starts_with("https://store.example.com/app?id=com.example.")) << opened;
}

}  // namespace
