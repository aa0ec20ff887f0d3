/*
 * Turns a text into one texture and keeps it under a key of everything that shapes its pixels. Get
 * builds the key, and only a key not yet held goes through Render, which lays the text out, draws
 * its pieces onto a transparent surface and uploads that. BeginFrame sets the time that Get stamps
 * on an entry and Evict compares against, so it has to run before either of them in a frame.
 */
#include "desktop/text_cache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "desktop/texture_tag.h"

namespace desktop {

namespace {

using Alignment = engine::Text::Alignment;

uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(engine::Clamp01(v) * 255)); }

// The colours enter the key only for a text that is not tinted. A tinted text is keyed without
// them, so it finds the same entry whatever its current colour.
std::string Key(const std::vector<engine::Text::Run>& runs, bool tinted, bool bold, Alignment alignment, int px,
                int boxWidth, int boxHeight) {
  std::string key = std::to_string(px) + '|' + std::to_string(boxWidth) + '|' + std::to_string(boxHeight) + '|' +
                    (bold ? 'b' : 'r') + std::to_string(AlignmentColumn(alignment)) + (tinted ? 't' : 'c');
  for (const auto& run : runs) {
    key += '|';
    if (!tinted) {
      const uint8_t rgb[3] = {Byte(run.color.r), Byte(run.color.g), Byte(run.color.b)};
      key.append(reinterpret_cast<const char*>(rgb), 3);
    }
    key += run.text;
  }
  return key;
}

}  // namespace

TextCache::~TextCache() {
  for (auto& [key, e] : entries_)
    if (e.block.texture) SDL_DestroyTexture(e.block.texture);
}

// A 40 px text may shrink to 12 px, and a 10 px text stops at 6 instead of 3. Below 6 px the
// result is above px itself, and LayOutText clamps it back.
int TextCache::MinimumPx(int px) { return std::max(6, px * 3 / 10); }

const TextCache::Block& TextCache::Get(const engine::Text& text, int px, int boxWidth, int boxHeight) {
  std::vector<engine::Text::Run> runs = text.Runs();
  // Compared with the text's own colour, not with each other: runs that share some other colour
  // are rendered in that colour. A text without runs counts as tinted.
  const bool tinted = std::all_of(runs.begin(), runs.end(), [&](const auto& r) { return r.color == text.color; });
  if (tinted)
    for (auto& r : runs) r.color = engine::Color::White();
  const std::string key = Key(runs, tinted, text.bold, text.alignment, px, boxWidth, boxHeight);
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    Block b = Render(runs, text.bold, text.alignment, px, boxWidth, boxHeight);
    b.tinted = tinted;
    // A block without a texture is kept as well, so an empty text is not laid out again each
    // frame. The map never moves its entries, so the returned reference holds until Evict erases
    // the entry.
    it = entries_.emplace(key, Entry{std::move(b), now_}).first;
  }
  it->second.lastUsed = now_;
  return it->second.block;
}

TextCache::Block TextCache::Render(const std::vector<engine::Text::Run>& runs, bool bold, Alignment alignment, int px,
                                   int boxWidth, int boxHeight) {
  ++renders_;
  Block block;
  block.layout = LayOutText(runs, fonts_.Measure(bold), px, MinimumPx(px), static_cast<float>(boxWidth),
                            static_cast<float>(boxHeight));
  const TextLayout& l = block.layout;
  // The layout may have shrunk the text, so the font is taken at l.px, not at the asked px.
  TTF_Font* font = fonts_.Get(bold, l.px);
  block.width = static_cast<int>(std::ceil(l.width));
  block.height = static_cast<int>(std::ceil(l.height));
  if (!font || block.width <= 0 || block.height <= 0) return block;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, block.width, block.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!target) return block;
  SDL_FillRect(target, nullptr, 0);
  const int column = AlignmentColumn(alignment);
  float y = 0;
  for (const TextLine& line : l.lines) {
    // In a block 100 wide, a line of 60 starts at 0, 20 or 40 for left, centre and right.
    float x = column == 0 ? 0 : column == 1 ? (l.width - line.width) / 2 : l.width - line.width;
    for (const auto& piece : line.pieces) {
      const SDL_Color c{Byte(piece.color.r), Byte(piece.color.g), Byte(piece.color.b), 255};
      SDL_Surface* s = TTF_RenderUTF8_Blended(font, piece.text.c_str(), c);
      if (!s) continue;
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);  // copy glyph alpha as it is
      SDL_Rect dst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), s->w, s->h};
      SDL_BlitSurface(s, nullptr, target, &dst);
      // The next piece starts where this one's pixels end, by the rendered width, not the measured
      // one.
      x += static_cast<float>(s->w);
      SDL_FreeSurface(s);
    }
    y += l.lineSkip;
  }
  block.texture = SDL_CreateTextureFromSurface(renderer_, target);
  TagTexture(block.texture);
  SDL_FreeSurface(target);
  if (block.texture) {
    SDL_SetTextureBlendMode(block.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(block.texture, SDL_ScaleModeLinear);
  }
  return block;
}

// An entry idle for exactly idleSeconds stays. Blocks returned by Get for erased entries are gone
// after this.
void TextCache::Evict(double idleSeconds) {
  std::erase_if(entries_, [&](auto& kv) {
    if (now_ - kv.second.lastUsed <= idleSeconds) return false;
    if (kv.second.block.texture) SDL_DestroyTexture(kv.second.block.texture);
    return true;
  });
}

}  // namespace desktop
