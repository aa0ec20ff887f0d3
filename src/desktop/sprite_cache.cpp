/*
 * Paints sprites through ArtLibrary at about the size they are drawn and keeps the textures,
 * several sizes to a name. Get tries an exact size, then a near one, and paints only while the
 * frame's time budget lasts. BeginFrame must come first in each frame, since its clock stamps
 * every use, and Evict and Trim judge age by those stamps. Textures are released through Destroy
 * while the cache lives, so the opaque set and the byte count stay in step with the entries.
 */
#include "desktop/sprite_cache.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "desktop/art/art_library.h"
#include "desktop/texture_tag.h"

namespace desktop {

namespace {
constexpr int kMaxSide = 4096;
constexpr int kExactFrom = 512;
// A cached texture this much smaller or larger than asked still looks right when scaled.
constexpr float kReuseBelow = 0.8f;
// Both bounds apply to cached size over asked size: for 100 pixels, textures of 80 to 160 will do.
constexpr float kReuseAbove = 1.6f;
}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {}

SpriteCache::~SpriteCache() {
  for (auto& [name, list] : entries_)
    for (Entry& e : list) SDL_DestroyTexture(e.texture);
  if (white_) SDL_DestroyTexture(white_);
}

SDL_Texture* SpriteCache::Keep(SDL_Texture* texture, bool opaque) {
  if (texture && opaque) opaque_.insert(texture);
  return texture;
}

void SpriteCache::Destroy(SDL_Texture* texture) {
  // SDL may give a later texture the same address, which would then wrongly pass as opaque.
  opaque_.erase(texture);
  SDL_DestroyTexture(texture);
}

void SpriteCache::BeginFrame(double now, double paintBudgetMs) {
  now_ = now;
  budgetMs_ = paintBudgetMs;
  spentMs_ = 0;
}

// Steps of 16 let a sprite that grows by a few pixels stay with one texture: 100.2 becomes 101 and
// then 112. Sizes are held between 16 and kMaxSide.
int SpriteCache::Bucket(float pixels) {
  const int p = std::clamp(static_cast<int>(std::ceil(pixels)), 1, kMaxSide);
  if (p <= 16) return 16;
  // Big art (backgrounds) is painted at its size, so that it is copied pixel for pixel.
  if (p > kExactFrom) return p;
  return (p + 15) / 16 * 16;
}

// Converts premultiplied colour to straight colour, because SDL's blend mode multiplies by alpha
// itself and edges would darken twice. With alpha 128 a stored 64 becomes (64 * 255 + 64) / 128 =
// 128. On failure it returns nullptr and leaves opaque as it was.
SDL_Texture* SpriteCache::Upload(SDL_Renderer* renderer, Bitmap bitmap, bool* opaque) {
  if (bitmap.Empty()) return nullptr;
  bool allOpaque = true;
  // In place: a second copy of a screen-sized picture would raise the peak by as much again.
  for (uint32_t& p : bitmap.pixels) {
    const uint32_t a = p >> 24;
    if (a == 255) continue;
    allOpaque = false;
    if (a == 0) {
      p = 0;
      continue;
    }
    auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    p = (a << 24) | (un((p >> 16) & 255) << 16) | (un((p >> 8) & 255) << 8) | un(p & 255);
  }
  SDL_Texture* t =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
  if (!t) return nullptr;
  SDL_UpdateTexture(t, nullptr, bitmap.pixels.data(), bitmap.stride);
  TagTexture(t);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  if (opaque) *opaque = allOpaque;
  return t;
}

SpriteCache::Entry* SpriteCache::Nearest(std::vector<Entry>& entries, int width, int height) {
  Entry* best = nullptr;
  float bestScore = 0;
  for (Entry& e : entries) {
    const float rw = static_cast<float>(e.width) / width;
    const float rh = static_cast<float>(e.height) / height;
    if (rw < kReuseBelow || rw > kReuseAbove || rh < kReuseBelow || rh > kReuseAbove) continue;
    // Width and height ratios may differ by 15 percent of the larger: 1.5 against 1.2 is too far,
    // as 0.3 exceeds 0.225.
    if (std::abs(rw - rh) > 0.15f * std::max(rw, rh)) continue;  // another aspect: paint anew
    // Logarithms make half and double the size equally distant, and a perfect match scores 0.
    const float score = std::abs(std::log(rw)) + std::abs(std::log(rh));
    if (!best || score < bestScore) {
      best = &e;
      bestScore = score;
    }
  }
  return best;
}

SDL_Texture* SpriteCache::Get(const std::string& sprite, float pixelWidth, float pixelHeight) {
  const int w = Bucket(pixelWidth), h = Bucket(pixelHeight);
  auto& list = entries_[sprite];
  for (Entry& e : list) {
    if (e.width == w && e.height == h) {
      e.lastUsed = now_;
      return e.texture;
    }
  }
  Entry* near = Nearest(list, w, h);
  if (near) {
    near->lastUsed = now_;
    return near->texture;
  }
  // Tested before painting, not during it, so the last sprite may run past the budget. With a
  // positive budget at least one sprite is painted in a frame that needs it, and the art always
  // catches up.
  if (budgetMs_ >= 0 && spentMs_ >= budgetMs_) {
    // Over budget: any size of this sprite is better than a hole; otherwise it shows next frame.
    if (list.empty()) return nullptr;
    list.front().lastUsed = now_;
    return list.front().texture;
  }
  const auto start = std::chrono::steady_clock::now();
  bool opaque = false;
  SDL_Texture* t = Upload(renderer_, ArtLibrary::Render(sprite, w, h), &opaque);
  Keep(t, opaque);
  spentMs_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  ++paints_;
  if (!t) return nullptr;
  // Stamped with the current frame, which keeps the Trim below from freeing the texture about to
  // be returned.
  list.push_back({w, h, t, now_});
  bytes_ += Bytes(list.back());
  Trim();
  return t;
}

// Made on first use and kept outside the entries, so it is neither counted in bytes_ nor evicted.
SDL_Texture* SpriteCache::White() {
  if (!white_) {
    Bitmap b;
    b.width = b.height = 4;
    b.stride = 16;
    b.pixels.assign(16, 0xFFFFFFFFu);
    white_ = Keep(Upload(renderer_, std::move(b)), true);
  }
  return white_;
}

void SpriteCache::Evict(double idleSeconds) {
  EvictIf([&](const Entry& e) { return now_ - e.lastUsed > idleSeconds; });
}

template <typename Drop>
void SpriteCache::EvictIf(Drop drop) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    auto& list = it->second;
    // The predicate also does the bookkeeping and frees the texture, which works because erase_if
    // calls it exactly once for each element.
    std::erase_if(list, [&](const Entry& e) {
      if (!drop(e)) return false;
      bytes_ -= Bytes(e);
      Destroy(e.texture);
      return true;
    });
    it = list.empty() ? entries_.erase(it) : std::next(it);
  }
}

// Over the bound, the textures unused longest go first; what this frame draws stays.
void SpriteCache::Trim() {
  while (bytes_ > mostBytes_) {
    double oldest = now_;
    for (const auto& [name, list] : entries_)
      for (const Entry& e : list) oldest = std::min(oldest, e.lastUsed);
    // Everything left was used in this frame, so the loop gives up even above the bound. With
    // stamps 3, 5 and 9 at time 9, it drops 3, then 5 if still needed, and never 9.
    if (oldest >= now_) return;
    EvictIf([oldest](const Entry& e) { return e.lastUsed <= oldest; });
  }
}

size_t SpriteCache::textureCount() const {
  size_t n = 0;
  for (const auto& [name, list] : entries_) n += list.size();
  return n;
}

}  // namespace desktop
