// Keeps the picture on screen, in a texture of its own or in an output that keeps its pixels, and
// brings it up to each new frame by drawing again only the areas that changed, each with just the
// items that touch it. A frame where nothing changed draws nothing.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

#include "desktop/draw_list.h"
#include "desktop/raster_fence.h"

namespace desktop {

class FrameCompositor {
 public:
  // Whether a clip rectangle leaves the pixels inside it exactly as an unclipped drawing makes them.
  // SDL's software renderer shifts the sampling of a scaled copy to the clip, so it only gets whole
  // redraws.
  enum class Clipping { Exact, Loose };
  static Clipping ClippingOf(SDL_Renderer* renderer);

  FrameCompositor(SDL_Renderer* renderer, Clipping clipping)
      : renderer_(renderer), clipping_(clipping), fence_(RasterFence::For(renderer)) {}
  ~FrameCompositor();
  FrameCompositor(const FrameCompositor&) = delete;
  FrameCompositor& operator=(const FrameCompositor&) = delete;

  // Brings the kept picture of `width` x `height` pixels up to `items`; false when no pixel changed.
  bool Update(DrawList items, int width, int height);
  // Copies the kept picture to the renderer's output.
  void Show();
  // From now on the picture is kept in the renderer's output itself, which must hold it now and
  // keep its pixels from one present to the next.
  void DrawIntoOutput();
  bool drawsIntoOutput() const { return intoOutput_; }
  // Back to a picture of its own, drawn whole by the next update.
  void DrawIntoPicture();
  // The next update draws everything anew.
  void Invalidate() { whole_ = true; }

  struct Stats {
    int areas = 0;         // rectangles drawn again
    long long pixels = 0;  // their pixels
    int draws = 0;         // items drawn into them
  };
  const Stats& lastUpdate() const { return stats_; }
  // The areas the last update drew again, and the picture they were drawn into (null when they
  // were drawn straight into the output).
  const std::vector<SDL_Rect>& changed() const { return changed_; }
  SDL_Texture* picture() const { return picture_; }

 private:
  bool Fit(int width, int height);
  void Redraw(const DrawList& items, const std::vector<SDL_Rect>& areas);
  void Replay(const DrawItem& item, const SDL_Rect& area);
  std::vector<SDL_Rect> Areas(std::vector<SDL_Rect> changed) const;

  SDL_Renderer* renderer_;
  Clipping clipping_;
  RasterFence fence_;
  SDL_Texture* picture_ = nullptr;
  int width_ = 0, height_ = 0;
  DrawList shown_;
  std::vector<SDL_Rect> changed_;
  bool whole_ = true;
  bool direct_ = false;  // no target textures: every frame is drawn straight to the output
  bool intoOutput_ = false;
  Stats stats_;
};

}  // namespace desktop
