// Rendered texts as textures, kept while they are drawn and freed a few seconds after they stop
// being drawn. A text of one colour is rendered white and tinted, so a colour fade reuses it.
#pragma once

#include <SDL.h>

#include <map>
#include <string>

#include "desktop/font_set.h"
#include "desktop/text_layout.h"
#include "engine/ui/ui.h"

namespace desktop {

class TextCache {
 public:
  struct Block {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // pixels of the laid-out block
    bool tinted = false;        // rendered white: tint with the text's colour
    TextLayout layout;
  };

  TextCache(SDL_Renderer* renderer, FontSet& fonts) : renderer_(renderer), fonts_(fonts) {}
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  void BeginFrame(double now) { now_ = now; }
  // The text laid out in a box of this many pixels at a font size of `px`; nullptr texture when empty.
  const Block& Get(const engine::Text& text, int px, int boxWidth, int boxHeight);
  void Evict(double idleSeconds);

  size_t size() const { return entries_.size(); }
  size_t renderCount() const { return renders_; }

  // The smallest size a text shrinks to before it overflows its box.
  static int MinimumPx(int px);

 private:
  struct Entry {
    Block block;
    double lastUsed = 0;
  };
  Block Render(const std::vector<engine::Text::Run>& runs, bool bold, engine::Text::Alignment alignment, int px,
               int boxWidth, int boxHeight);

  SDL_Renderer* renderer_;
  FontSet& fonts_;
  std::map<std::string, Entry> entries_;
  double now_ = 0;
  size_t renders_ = 0;
};

}  // namespace desktop
