/*
 * Turns the pictures held by engine::PixelImages into SDL textures, one for each name. Get
 * compares versions and uploads only when they differ, into the same texture while the size holds.
 * Get on a changed size, Prune and the destructor destroy textures, so a pointer from Get is good
 * for the current drawing only.
 */
#include "desktop/pixel_texture_cache.h"

#include "desktop/texture_tag.h"
#include "engine/pixel_images.h"

namespace desktop {

PixelTextureCache::~PixelTextureCache() {
  for (auto& [name, e] : entries_) SDL_DestroyTexture(e.texture);
}

SDL_Texture* PixelTextureCache::Get(const std::string& sprite) {
  const engine::PixelImages::Entry* picture = engine::PixelImages::Find(sprite);
  if (!picture || !picture->image || picture->image->Empty()) return nullptr;
  const engine::PixelImage& image = *picture->image;
  Entry& e = entries_[sprite];
  if (e.texture && e.version == picture->version) return e.texture;
  if (!e.texture || e.width != image.width || e.height != image.height) {
    if (e.texture) SDL_DestroyTexture(e.texture);
    e.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, image.width, image.height);
    if (!e.texture) {
      // Drops the entry just made, so that the map does not keep a name without a texture.
      entries_.erase(sprite);
      return nullptr;
    }
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    e.width = image.width;
    e.height = image.height;
  }
  // The last argument is bytes per row: four per pixel without padding, so 400 for a picture 100
  // wide.
  SDL_UpdateTexture(e.texture, nullptr, image.rgba.data(), image.width * 4);
  TagTexture(e.texture);  // the same texture with new pixels
  e.version = picture->version;
  ++uploads_;
  return e.texture;
}

void PixelTextureCache::Prune() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (!engine::PixelImages::Find(it->first)) {
      SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace desktop
