// The SDL window the game is played in: portrait, resizable, drawn at the drawable's full pixel
// size so it stays sharp on high-density screens.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "desktop/back_buffer.h"
#include "desktop/font_set.h"
#include "desktop/input_router.h"
#include "desktop/scene_renderer.h"
#include "engine/scene.h"

namespace desktop {

class GameWindow {
 public:
  static constexpr const char* kTitle = "Idle Armory";

  // nullptr and the reason when there is no display, no renderer or no font. The window takes the
  // canvas' shape.
  static std::unique_ptr<GameWindow> Open(engine::Vec2 canvas, std::string* error);
  static std::unique_ptr<GameWindow> Open(std::string* error) {
    return Open(engine::RectTransform::CanvasSize(), error);
  }
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Where window points land on the canvas now (the window may have been resized).
  ScreenMapping Mapping() const;
  // Draws what changed in the scene and shows it; a frame where nothing changed shows nothing new.
  void Present(const engine::Scene& scene, double now);
  // The window lost its pixels (uncovered, resized): the next Present shows the picture again.
  void Expose() { exposed_ = true; }
  // Draws the scene and writes it as PNG without showing it.
  bool Capture(const engine::Scene& scene, double now, const std::filesystem::path& file);
  bool minimized() const;
  // The whole screen at the desktop's own resolution, or the window as it was; the canvas is
  // letterboxed in either.
  void SetFullScreen(bool on);
  bool fullScreen() const;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  SceneRenderer& scene() { return *scene_; }
  const BackBuffer& backBuffer() const { return *backBuffer_; }

 private:
  GameWindow() = default;
  void PresentWhileProbing(const engine::Scene& scene, double now);
  engine::Vec2 canvas_ = engine::RectTransform::CanvasSize();
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<FontSet> fonts_;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<BackBuffer> backBuffer_;
  bool exposed_ = true;
};

}  // namespace desktop
