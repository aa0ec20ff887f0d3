// Textures of the pictures made at run time (downloaded images, video frames): uploaded once, and
// again only when the picture's version moves on. Textures of removed pictures are freed.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>

namespace desktop {

class PixelTextureCache {
 public:
  explicit PixelTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~PixelTextureCache();
  PixelTextureCache(const PixelTextureCache&) = delete;
  PixelTextureCache& operator=(const PixelTextureCache&) = delete;

  // nullptr when there is no such picture.
  SDL_Texture* Get(const std::string& sprite);
  // Frees the textures whose pictures are gone.
  void Prune();
  size_t uploadCount() const { return uploads_; }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    uint64_t version = 0;
    int width = 0, height = 0;
  };
  SDL_Renderer* renderer_;
  std::map<std::string, Entry, std::less<>> entries_;
  size_t uploads_ = 0;
};

}  // namespace desktop
