#pragma once
// The real program in its window on a virtual display, driven with xdotool: the layout read from a
// headless run's UI dump, the window found by its title, canvas points turned into screen points,
// and the PNG files the game writes read back.
#include <cairo.h>
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/letterbox.h"
#include "e2e/child_process.h"
#include "e2e/leak_check.h"
#include "e2e/xvfb_display.h"
#include "engine/files.h"
#include "engine/math.h"
#include "support/game_fixture.h"

namespace e2e {

// The centres of the board's cells on the canvas, from the UI dump of a short headless run.
inline std::map<int, engine::Vec2> CellCentres(const std::filesystem::path& dump) {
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

struct WindowGeometry {
  int x = 0, y = 0, width = 0, height = 0;
};

inline std::optional<WindowGeometry> ParseGeometry(const std::string& shell) {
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
  size_t colours = 0;  // distinct colours on a sparse grid: a blank picture has one or two
};

inline Picture ReadPng(const std::filesystem::path& file) {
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

class WindowTest : public ::testing::Test {
 protected:
  static constexpr int kScreenW = 720, kScreenH = 1280;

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

  // The cells of a save, read from the same save played headless for a moment in a copy of the folder.
  std::map<int, engine::Vec2> CellsOf(const std::filesystem::path& data) {
    const auto probe = dir_.path() / "probe";
    std::filesystem::copy(data, probe, std::filesystem::copy_options::recursive);
    int rc = -1;
    RunAndRead({IA_PROGRAM, "--headless", "--seconds", "2", "--data-dir", probe.string(), "--dump-ui",
                (probe / "ui.json").string()},
               {}, log_, &rc);
    EXPECT_EQ(rc, 0);
    return CellCentres(probe / "ui.json");
  }

  // Starts Xvfb and the game in its window; false (with a failure) when either does not come up.
  bool OpenWindow(ChildProcess& game, std::vector<std::string> argv, std::vector<std::string> env) {
    display_ = StartDisplay();
    if (display_.empty()) {
      ADD_FAILURE() << "Xvfb did not start";
      return false;
    }
    env.push_back("DISPLAY=" + display_);
    env = WithLeakCheck(std::move(env));
    argv.insert(argv.begin(), IA_PROGRAM);
    if (!game.Start(argv, env, log_)) {
      ADD_FAILURE() << "the game did not start";
      return false;
    }
    std::string window;
    for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
         window.empty() && std::chrono::steady_clock::now() < until;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      std::istringstream ids(X({"search", "--name", "^Idle Armory$"}));
      ids >> window;
    }
    if (window.empty()) {
      ADD_FAILURE() << "the window did not open; see " << log_;
      return false;
    }
    geometry_ = ParseGeometry(X({"getwindowgeometry", "--shell", window}));
    if (!geometry_) ADD_FAILURE() << "no geometry for the window";
    return geometry_.has_value();
  }

  desktop::Letterbox Box() const { return desktop::Letterbox(geometry_->width, geometry_->height); }
  // A canvas point as xdotool's screen coordinates.
  std::pair<std::string, std::string> Screen(engine::Vec2 canvas) const {
    const engine::Vec2 p = Box().ToScreen(canvas);
    return {std::to_string(geometry_->x + static_cast<int>(p.x)), std::to_string(geometry_->y + static_cast<int>(p.y))};
  }
  void MoveTo(engine::Vec2 canvas) {
    const auto [x, y] = Screen(canvas);
    X({"mousemove", x, y});
  }
  void Click(engine::Vec2 canvas) {
    MoveTo(canvas);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    X({"mousedown", "1"});
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    X({"mouseup", "1"});
  }
  // A mouse drag in steps, as a hand makes it.
  void Drag(engine::Vec2 from, engine::Vec2 to) {
    MoveTo(from);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    X({"mousedown", "1"});
    constexpr int kSteps = 12;
    for (int i = 1; i <= kSteps; ++i) {
      MoveTo(engine::Vec2::Lerp(from, to, static_cast<float>(i) / kSteps));
      std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
    X({"mouseup", "1"});
  }

  TempDir dir_;
  std::filesystem::path log_ = dir_.path() / "run.log";
  std::string xdotool_;
  std::string display_;
  std::optional<WindowGeometry> geometry_;

 private:
  std::string StartDisplay() {
    xvfb_ = std::make_unique<XvfbDisplay>(dir_.path() / "xvfb.log", kScreenW, kScreenH);
    return xvfb_->name();
  }
  std::unique_ptr<XvfbDisplay> xvfb_;
};

}  // namespace e2e
