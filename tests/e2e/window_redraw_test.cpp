// The window on a virtual display, through the renderer SDL picks there (a GL rasteriser): every
// frame drawn only where it changed looks exactly as the same frame drawn whole.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "desktop/game_window.h"
#include "e2e/xvfb_display.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/store/prefs.h"
#include "engine/ui/event_system.h"
#include "game/scene/game_session.h"
#include "support/temp_dir.h"

namespace {

using namespace std::chrono_literals;

constexpr int kFrames = 240;
constexpr int kCheckEvery = 11;
constexpr int kShopAt = 90;

// What the child tells its parent.
enum Outcome { kSame = 0, kDiffers = 1, kNoWindow = 2 };

std::vector<uint32_t> ReadOutput(SDL_Renderer* renderer, int width, int height) {
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4);
  return pixels;
}

size_t Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  size_t n = 0;
  for (size_t i = 0; i < a.size(); ++i) n += (a[i] & 0xFFFFFFu) != (b[i] & 0xFFFFFFu);
  return n;
}

engine::GameObject* Named(const engine::GameObject& o, const std::string& name) {
  if (o.name() == name && o.activeInHierarchy()) return const_cast<engine::GameObject*>(&o);
  for (int i = 0; i < o.childCount(); ++i)
    if (engine::GameObject* found = Named(*o.GetChild(i), name)) return found;
  return nullptr;
}

// A full board, played frame by frame; the shop opens on the way. Runs in a child process, so
// the GL and X11 libraries' lasting allocations end with it.
Outcome PlayAndCompare() {
  engine::Log::SetStderr(false);
  std::string error;
  auto window = desktop::GameWindow::Open(&error);
  if (!window) return kNoWindow;
  engine::MemoryPrefsStore store;
  store.SetInt("TutorialStep", 9);
  store.SetInt("KeeperSaveExist", 1);
  store.SetInt("AllMinionsCount", 16);
  for (int i = 0; i < 16; ++i) {
    store.SetInt("AllMinionsIndexes" + std::to_string(i), i * 7);
    store.SetInt("AllMinionsCellsIndexes" + std::to_string(i), i);
  }
  store.SetString("TotalCoins", "1e12");
  GameSession::Config config;
  config.prefs = &store;
  config.seed = 3;
  config.options.ads = platform::AdMode::Instant;
  GameSession session(config);
  // Art deferred by the paint budget would show in one drawing of a frame and not in the other.
  window->scene().SetPaintBudget(-1);
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(window->renderer(), &width, &height);
  Outcome outcome = kSame;
  double now = 0;
  for (int f = 1; f <= kFrames && outcome == kSame; ++f) {
    if (f == kShopAt)
      for (const auto& root : session.scene().roots())
        if (engine::GameObject* shop = Named(*root, "ShopButton")) session.events().Tap(engine::CenterOf(shop));
    session.Frame(0.025);
    window->Present(session.scene(), now += 0.025);
    if (f % kCheckEvery != 0) continue;
    const std::vector<uint32_t> shown = ReadOutput(window->renderer(), width, height);
    window->scene().Invalidate();
    window->scene().Update(session.scene(), window->Mapping().box, now);
    if (const size_t n = Differing(shown, ReadOutput(window->renderer(), width, height))) {
      std::fprintf(stderr, "frame %d: %zu pixels differ from a whole redraw\n", f, n);
      outcome = kDiffers;
    }
    SDL_RenderPresent(window->renderer());
  }
  session.Close();
  return outcome;
}

TEST(WindowRedraw, EachFrameShowsWhatAWholeRedrawWouldDraw) {
  TempDir dir;
  e2e::XvfbDisplay display(dir.path() / "xvfb.log", 720, 1280);
  if (display.name().empty()) GTEST_SKIP() << "Xvfb is needed for the window test (./test.sh installs it)";
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    setenv("DISPLAY", display.name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    _exit(PlayAndCompare());
  }
  int status = -1;
  for (auto until = std::chrono::steady_clock::now() + 120s; std::chrono::steady_clock::now() < until;) {
    if (waitpid(child, &status, WNOHANG) == child) break;
    std::this_thread::sleep_for(50ms);
  }
  if (!WIFEXITED(status)) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    FAIL() << "the window run did not finish";
  }
  ASSERT_NE(WEXITSTATUS(status), kNoWindow) << "no window on the virtual display";
  EXPECT_EQ(WEXITSTATUS(status), kSame) << "a frame drawn where it changed differs from the whole frame";
}

}  // namespace
