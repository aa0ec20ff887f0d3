// Keeps the picture on screen in a texture of its own and brings it up to each new frame by
// drawing again only the areas that changed. Items that have stayed alike for a while and lie
// under nothing that moves (the background, the board's frames and cells) are kept drawn in a
// layer below, so a changed area is restored from that layer with one copy and only what moves
// is drawn over it.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

#include "desktop/draw_list.h"

namespace desktop {

class FrameCompositor {
 public:
  // Whether a clip rectangle leaves the pixels inside it exactly as an unclipped drawing makes them.
  // SDL's software renderer shifts the sampling of a scaled copy to the clip, so it only gets whole
  // redraws.
  enum class Clipping { Exact, Loose };
  static Clipping ClippingOf(SDL_Renderer* renderer);

  FrameCompositor(SDL_Renderer* renderer, Clipping clipping) : renderer_(renderer), clipping_(clipping) {}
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
    int areas = 0;              // rectangles drawn again
    long long pixels = 0;       // their pixels
    int draws = 0;              // items drawn into them
    size_t layerItems = 0;      // items kept in the layer
    long long layerPixels = 0;  // pixels of the layer drawn again
  };
  const Stats& lastUpdate() const { return stats_; }
  // The areas the last update drew again, and the picture they were drawn into (null when they
  // were drawn straight into the output).
  const std::vector<SDL_Rect>& changed() const { return changed_; }
  SDL_Texture* picture() const { return picture_; }

  // Frames an item must stay alike before it goes into the layer.
  static constexpr int kSteadyFrames = 20;

 private:
  bool Fit(int width, int height);
  std::vector<bool> UpdateLayer(const DrawList& items, const std::vector<int>& steady);
  void Redraw(const DrawList& items, const std::vector<bool>& inLayer, const SDL_Rect& area);
  void DropLayer();
  std::vector<SDL_Rect> Areas(std::vector<SDL_Rect> changed) const;

  SDL_Renderer* renderer_;
  Clipping clipping_;
  SDL_Texture* picture_ = nullptr;
  SDL_Texture* layer_ = nullptr;
  int width_ = 0, height_ = 0;
  DrawList shown_;
  std::vector<int> steady_;  // frames each shown item has stayed alike
  DrawList layered_;         // the items drawn in the layer
  std::vector<SDL_Rect> changed_;
  bool whole_ = true;
  bool direct_ = false;  // no target textures: every frame is drawn straight to the output
  bool intoOutput_ = false;
  Stats stats_;
};

}  // namespace desktop
