// Draws the scene tree as it is: every active Image and Text in tree order (later siblings on
// top) at its drawn rectangle, with colour, canvas-group alpha, scale, rotation, fill amount and
// the clipping of rect masks. Art and texts come from caches, so a steady frame paints nothing new,
// and the picture is kept between frames, so a steady frame draws no pixel either.
#pragma once

#include <SDL.h>

#include <vector>

#include "desktop/draw_list.h"
#include "desktop/font_set.h"
#include "desktop/frame_compositor.h"
#include "desktop/letterbox.h"
#include "desktop/pixel_texture_cache.h"
#include "desktop/sprite_cache.h"
#include "desktop/text_cache.h"
#include "engine/scene.h"
#include "engine/ui/ui.h"

namespace desktop {

class SceneRenderer {
 public:
  SceneRenderer(SDL_Renderer* renderer, FontSet& fonts);

  // Brings the kept picture up to the scene in the letterboxed canvas, drawing again only what
  // changed; false when no pixel did. `now` drives cache eviction.
  bool Update(const engine::Scene& scene, const Letterbox& box, double now);
  // Copies the kept picture to the renderer's output.
  void Show() { compositor_.Show(); }
  // Update and Show.
  void Draw(const engine::Scene& scene, const Letterbox& box, double now);
  // The next update draws every pixel anew.
  void Invalidate() { compositor_.Invalidate(); }
  // Keeps the picture in the output from now on (see FrameCompositor::DrawIntoOutput).
  void DrawIntoOutput() { compositor_.DrawIntoOutput(); }
  void DrawIntoPicture() { compositor_.DrawIntoPicture(); }

  struct Stats {
    int images = 0;
    int texts = 0;
  };
  const Stats& lastFrame() const { return stats_; }
  SpriteCache& sprites() { return sprites_; }
  TextCache& texts() { return texts_; }
  const FrameCompositor::Stats& lastUpdate() const { return compositor_.lastUpdate(); }
  const FrameCompositor& compositor() const { return compositor_; }

  // How many milliseconds of new art a frame may paint once the first frame is out.
  static constexpr double kPaintBudgetMs = 12;
  // A negative budget paints all new art in the frame that needs it, so that two drawings of one
  // frame match however slow the machine is.
  void SetPaintBudget(double ms) { paintBudgetMs_ = ms; }

 private:
  void DrawNode(const engine::GameObject& o, float alpha);
  void DrawImage(const engine::Image& image, float alpha);
  void DrawText(const engine::Text& text, float alpha);
  void DrawRadial(DrawItem item, const engine::Image& image);
  void Add(DrawItem item);
  bool Culled(const SDL_FRect& dst, double angle) const;
  bool PushClip(const engine::Rect& canvasRect);
  void PopClip();

  SDL_Renderer* renderer_;
  SpriteCache sprites_;
  PixelTextureCache pixels_;
  TextCache texts_;
  FrameCompositor compositor_;
  DrawList items_;
  Letterbox box_;
  std::vector<SDL_Rect> clips_;
  Stats stats_;
  bool firstFrame_ = true;
  double paintBudgetMs_ = kPaintBudgetMs;
  double lastEvict_ = 0;
};

}  // namespace desktop
