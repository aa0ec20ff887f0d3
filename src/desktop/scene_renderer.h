// Draws the scene tree as it is: every active Image and Text in tree order (later siblings on
// top) at its drawn rectangle, with colour, canvas-group alpha, scale, rotation, fill amount and
// the clipping of rect masks. Art and texts come from caches, so a steady frame paints nothing new.
#pragma once

#include <SDL.h>

#include <vector>

#include "desktop/font_set.h"
#include "desktop/letterbox.h"
#include "desktop/pixel_texture_cache.h"
#include "desktop/sprite_cache.h"
#include "desktop/text_cache.h"
#include "engine/scene.h"
#include "engine/ui.h"

namespace desktop {

class SceneRenderer {
 public:
  SceneRenderer(SDL_Renderer* renderer, FontSet& fonts);

  // Clears the target and draws the scene into the letterboxed canvas; `now` drives cache eviction.
  void Draw(const engine::Scene& scene, const Letterbox& box, double now);

  struct Stats {
    int images = 0;
    int texts = 0;
  };
  const Stats& lastFrame() const { return stats_; }
  SpriteCache& sprites() { return sprites_; }
  TextCache& texts() { return texts_; }

  // How many milliseconds of new art a frame may paint once the first frame is out.
  static constexpr double kPaintBudgetMs = 12;

 private:
  void DrawNode(const engine::GameObject& o, float alpha);
  void DrawImage(const engine::Image& image, float alpha);
  void DrawText(const engine::Text& text, float alpha);
  void DrawRadial(SDL_Texture* texture, const engine::Image& image, const SDL_FRect& dst, SDL_Color colour,
                  SDL_FPoint centre, double angle, SDL_RendererFlip flip);
  bool Culled(const SDL_FRect& dst, double angle) const;
  bool PushClip(const engine::Rect& canvasRect);
  void PopClip();

  SDL_Renderer* renderer_;
  SpriteCache sprites_;
  PixelTextureCache pixels_;
  TextCache texts_;
  Letterbox box_;
  std::vector<SDL_Rect> clips_;
  Stats stats_;
  bool firstFrame_ = true;
  double lastEvict_ = 0;
};

}  // namespace desktop
