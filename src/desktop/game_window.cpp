#include "desktop/game_window.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "desktop/screenshot.h"
#include "engine/log.h"

namespace desktop {

namespace {

constexpr float kScreenShare = 0.9f;  // of the display's usable height

// A portrait window of the canvas' shape, as tall as the display comfortably allows, never above
// the canvas size.
SDL_Rect InitialSize(engine::Vec2 canvas) {
  const int canvasW = static_cast<int>(canvas.x), canvasH = static_cast<int>(canvas.y);
  const float aspect = canvas.x / canvas.y;
  SDL_Rect usable{0, 0, canvasW, canvasH};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, canvasW, canvasH};
  int h = std::min(canvasH, static_cast<int>(static_cast<float>(usable.h) * kScreenShare));
  int w = static_cast<int>(static_cast<float>(h) * aspect);
  if (w > usable.w) {
    w = usable.w;
    h = static_cast<int>(static_cast<float>(w) / aspect);
  }
  return {0, 0, std::max(w, 180), std::max(h, 320)};
}

// With no display SDL falls back to drivers that draw nowhere; a player would see nothing, so they
// count only when asked for by name (the benchmarks do).
bool ShowsOnAScreen() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  const std::string name = driver;
  if (name != "offscreen" && name != "dummy" && name != "evdev") return true;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return asked && name == asked;
}

}  // namespace

std::unique_ptr<GameWindow> GameWindow::Open(engine::Vec2 canvas, std::string* error) {
  auto fail = [error](std::string why) -> std::unique_ptr<GameWindow> {
    if (error) *error = std::move(why);
    return nullptr;
  };
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");  // the loop paces itself at the game's frame rate
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    return fail(std::string("cannot open a display: ") + SDL_GetError());
  if (!ShowsOnAScreen()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return fail("no display found (neither DISPLAY nor WAYLAND_DISPLAY leads to one)");
  }
  std::unique_ptr<GameWindow> w(new GameWindow());
  w->canvas_ = canvas;
  const SDL_Rect size = InitialSize(canvas);
  w->window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w->window_) return fail(std::string("cannot open a window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(w->window_, 180, 320);
  w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED);
  if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!w->renderer_) return fail(std::string("cannot draw in the window: ") + SDL_GetError());
  std::string fontError;
  w->fonts_ = FontSet::Open(&fontError);
  if (!w->fonts_) return fail(fontError);
  w->scene_ = std::make_unique<SceneRenderer>(w->renderer_, *w->fonts_);
  w->backBuffer_ = std::make_unique<BackBuffer>(w->renderer_);
  w->scene_->DrawIntoOutput();
  return w;
}

GameWindow::~GameWindow() {
  backBuffer_.reset();
  scene_.reset();
  fonts_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (TTF_WasInit()) TTF_Quit();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

ScreenMapping GameWindow::Mapping() const {
  ScreenMapping m;
  int pw = 0, ph = 0, ww = 0, wh = 0;
  SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  SDL_GetWindowSize(window_, &ww, &wh);
  m.drawableWidth = std::max(pw, 1);
  m.drawableHeight = std::max(ph, 1);
  m.pixelsPerPointX = ww > 0 ? static_cast<float>(m.drawableWidth) / static_cast<float>(ww) : 1;
  m.pixelsPerPointY = wh > 0 ? static_cast<float>(m.drawableHeight) / static_cast<float>(wh) : 1;
  m.box = Letterbox(m.drawableWidth, m.drawableHeight, canvas_);
  return m;
}

void GameWindow::Present(const engine::Scene& scene, double now) {
  if (backBuffer_->probing()) {
    PresentWhileProbing(scene, now);
    return;
  }
  if (exposed_ && scene_->compositor().drawsIntoOutput()) scene_->Invalidate();
  const bool changed = scene_->Update(scene, Mapping().box, now);
  if (!changed && !exposed_) return;
  SDL_Texture* picture = scene_->compositor().picture();
  if (exposed_ && picture) backBuffer_->Forget();
  exposed_ = false;
  if (!picture) {
    SDL_RenderPresent(renderer_);  // drawn straight into the output
    return;
  }
  backBuffer_->Note(scene_->compositor().changed());
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  backBuffer_->Present(picture, width, height);
}

// The first frames are drawn whole into the output while the back buffer is probed; one that keeps
// its pixels is drawn into from then on, which needs no picture of its own and no copies.
void GameWindow::PresentWhileProbing(const engine::Scene& scene, double now) {
  backBuffer_->BeforeDrawing();
  scene_->Invalidate();
  scene_->Update(scene, Mapping().box, now);
  backBuffer_->PresentDrawn();
  exposed_ = false;
  if (backBuffer_->probing()) return;
  if (backBuffer_->age() == 1)
    scene_->Invalidate();  // the probes' marks go with the next whole frame
  else
    scene_->DrawIntoPicture();
}

bool GameWindow::Capture(const engine::Scene& scene, double now, const std::filesystem::path& file) {
  const Letterbox box = Mapping().box;
  scene_->Invalidate();  // whatever the back buffer holds, the capture is drawn whole
  scene_->Update(scene, box, now);
  backBuffer_->Note(scene_->compositor().changed());
  scene_->Show();  // nothing to copy when the picture is kept in the output
  return WriteCanvasPng(renderer_, box, file);
}

void GameWindow::SetFullScreen(bool on) {
  if (on == fullScreen()) return;
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    engine::Log::Warning(std::string("Could not change to full screen: ") + SDL_GetError());
  Expose();
}

bool GameWindow::fullScreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

bool GameWindow::minimized() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0; }

}  // namespace desktop
