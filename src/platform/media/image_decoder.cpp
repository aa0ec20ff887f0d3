#include "platform/media/image_decoder.h"

#include <SDL_image.h>

#include <cstring>

#include "engine/files.h"

namespace platform {

namespace {

void Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
}

}  // namespace

std::optional<engine::PixelImage> DecodeImage(std::string_view bytes, std::string* error) {
  if (bytes.empty()) {
    Fail(error, "empty picture");
    return std::nullopt;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!loaded) {
    Fail(error, std::string("not a picture: ") + IMG_GetError());
    return std::nullopt;
  }
  if (loaded->w <= 0 || loaded->h <= 0 || loaded->w > kMaxImageSide || loaded->h > kMaxImageSide) {
    Fail(error, "picture of " + std::to_string(loaded->w) + "x" + std::to_string(loaded->h) + " is too large");
    SDL_FreeSurface(loaded);
    return std::nullopt;
  }
  // RGBA32 is R, G, B, A in memory order whatever the byte order of the machine.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    Fail(error, std::string("picture conversion failed: ") + SDL_GetError());
    return std::nullopt;
  }
  engine::PixelImage image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < image.height; ++y)
    std::memcpy(image.rgba.data() + static_cast<size_t>(y) * image.width * 4,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(image.width) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

std::optional<engine::PixelImage> DecodeImageFile(const std::string& file, std::string* error) {
  std::optional<std::string> bytes = engine::ReadFile(file);
  if (!bytes) {
    Fail(error, "cannot read " + file);
    return std::nullopt;
  }
  return DecodeImage(*bytes, error);
}

}  // namespace platform
