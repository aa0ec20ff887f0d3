// A software GL rasteriser keeps a copy of the drawing state for every change of texture until the
// frame is rasterised, some 35 KB a change, and a whole redraw of a full board changes texture about
// 120 times. Waiting for the rasteriser every few dozen changes bounds that memory. Each wait costs
// about what presenting an empty frame does, so a frame that redraws a few areas (some 40 changes)
// waits once at most. Renderers on a GPU never wait, where a wait would stall the pipeline.
#pragma once

#include <SDL.h>

#include <functional>

namespace desktop {

class RasterFence {
 public:
  using Wait = std::function<void()>;

  // A fence that waits only when `renderer` draws through a software GL rasteriser.
  static RasterFence For(SDL_Renderer* renderer);
  // A fence that calls `wait` (nothing: never waits).
  explicit RasterFence(Wait wait = nullptr) : wait_(std::move(wait)) {}

  // A new frame: its changes of texture count from none.
  void BeginFrame();
  // Before each draw with `texture`: every kChangesPerWait-th change of texture waits first.
  void BeforeDraw(SDL_Texture* texture);

  bool waits() const { return static_cast<bool>(wait_); }
  int waitCount() const { return waitCount_; }

  static constexpr int kChangesPerWait = 32;

 private:
  Wait wait_;
  const SDL_Texture* last_ = nullptr;
  int changes_ = 0;
  int waitCount_ = 0;
};

}  // namespace desktop
