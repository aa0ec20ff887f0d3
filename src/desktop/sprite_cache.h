// Textures of generated art, by sprite name and pixel size. A size is rounded up to a bucket, and
// a texture already made near the asked size is reused, so an animated scale does not repaint
// art every frame. Textures unused for a while are freed, and past a bound on their bytes the ones
// unused longest go, so browsing hundreds of weapons holds no more than the bound.
#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "desktop/art/bitmap.h"

namespace desktop {

class SpriteCache {
 public:
  explicit SpriteCache(SDL_Renderer* renderer);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // Starts a frame: `now` in seconds; `paintBudgetMs` limits new paintings (a negative budget paints
  // everything asked, as the first frame must).
  void BeginFrame(double now, double paintBudgetMs);
  // A texture for the sprite about this many pixels large, or nullptr while it waits for the budget.
  SDL_Texture* Get(const std::string& sprite, float pixelWidth, float pixelHeight);
  // A plain white texture for images without a sprite.
  SDL_Texture* White();
  // Whether every pixel of this cache's texture is fully opaque.
  bool Opaque(const SDL_Texture* texture) const { return opaque_.contains(texture); }
  // Frees what was not used in the last `idleSeconds`.
  void Evict(double idleSeconds);

  size_t textureCount() const;
  size_t textureBytes() const { return bytes_; }
  size_t paintCount() const { return paints_; }
  // The bound on the textures' bytes (a frame's own textures are kept even past it).
  void SetMostBytes(size_t bytes) { mostBytes_ = bytes; }

  static constexpr size_t kMostBytes = 16u << 20;

  // The size a texture is painted at for an asked pixel size.
  static int Bucket(float pixels);
  // A premultiplied bitmap as a straight-alpha texture (SDL's blending expects straight alpha);
  // `opaque` tells whether every pixel of it is fully opaque.
  static SDL_Texture* Upload(SDL_Renderer* renderer, Bitmap bitmap, bool* opaque = nullptr);

 private:
  struct Entry {
    int width = 0, height = 0;
    SDL_Texture* texture = nullptr;
    double lastUsed = 0;
  };
  Entry* Nearest(std::vector<Entry>& entries, int width, int height);
  static size_t Bytes(const Entry& e) { return static_cast<size_t>(e.width) * e.height * 4; }
  template <typename Drop>
  void EvictIf(Drop drop);
  void Trim();
  SDL_Texture* Keep(SDL_Texture* texture, bool opaque);
  void Destroy(SDL_Texture* texture);

  SDL_Renderer* renderer_;
  std::map<std::string, std::vector<Entry>, std::less<>> entries_;
  SDL_Texture* white_ = nullptr;
  std::unordered_set<const SDL_Texture*> opaque_;
  double now_ = 0;
  double budgetMs_ = -1;
  double spentMs_ = 0;
  size_t paints_ = 0;
  size_t bytes_ = 0;
  size_t mostBytes_ = kMostBytes;
};

}  // namespace desktop
