/*
 * Turns PNG, JPEG, GIF or BMP bytes into tightly packed RGBA pixels. The type and size are first
 * read straight from the header, so a picture with an unacceptable size is refused before
 * SDL_image allocates memory for its pixels. Only then is it decoded, checked again, converted and
 * copied row by row. Failures return nullopt and put a reason in the caller's string if one was
 * given.
 */
#include "platform/media/image_decoder.h"

#include <SDL_image.h>

#include <cstring>

#include "engine/files.h"

namespace platform {

namespace {

void Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
}

// Reads n bytes, at most 4, with the highest first: 01 02 gives 258, where Little gives 513.
// Neither checks bounds, so callers test the length beforehand.
uint32_t Big(std::string_view b, size_t at, int n) {
  uint32_t v = 0;
  for (int i = 0; i < n; ++i) v = v << 8 | static_cast<uint8_t>(b[at + static_cast<size_t>(i)]);
  return v;
}

uint32_t Little(std::string_view b, size_t at, int n) {
  uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(b[at + static_cast<size_t>(i)]);
  return v;
}

// A 32-bit size may not fit an int, so large values are cut to 16 times the limit, which is still
// large enough to be refused. Zero and negative values pass through and are refused later.
int Side(int64_t v) { return v > kMaxImageSide * 16 ? kMaxImageSide * 16 : static_cast<int>(v); }

// The first frame header (SOF0 to SOF15, not DHT, JPG or DAC) after the start of image.
std::optional<ImageHeader> JpegHeader(std::string_view b) {
  // Skips the two-byte start marker that the caller has already checked.
  size_t at = 2;
  while (at + 4 <= b.size()) {
    if (static_cast<uint8_t>(b[at]) != 0xFF) return std::nullopt;
    const uint8_t marker = static_cast<uint8_t>(b[at + 1]);
    // Extra FF bytes may pad the space before a marker, so move on one byte and look again.
    if (marker == 0xFF) {
      ++at;
      continue;
    }
    // The length counts its own two bytes but not the marker, so a segment at 2 with length 16 is
    // followed by one at 20. Less than 2 cannot be valid.
    const size_t length = Big(b, at + 2, 2);
    if (length < 2) return std::nullopt;
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      // The height is at offset 5 and the width at 7, two bytes each, so nine bytes must be
      // present.
      if (at + 9 > b.size()) return std::nullopt;
      return ImageHeader{"JPG", Side(Big(b, at + 7, 2)), Side(Big(b, at + 5, 2))};
    }
    at += 2 + length;
  }
  return std::nullopt;
}

}  // namespace

std::optional<ImageHeader> ReadImageHeader(std::string_view b) {
  if (b.size() >= 24 && b.substr(0, 8) == "\x89PNG\r\n\x1a\n" && b.substr(12, 4) == "IHDR")
    return ImageHeader{"PNG", Side(Big(b, 16, 4)), Side(Big(b, 20, 4))};
  if (b.size() >= 4 && static_cast<uint8_t>(b[0]) == 0xFF && static_cast<uint8_t>(b[1]) == 0xD8) return JpegHeader(b);
  if (b.size() >= 10 && (b.substr(0, 6) == "GIF87a" || b.substr(0, 6) == "GIF89a"))
    return ImageHeader{"GIF", Side(Little(b, 6, 2)), Side(Little(b, 8, 2))};
  if (b.size() >= 26 && b.substr(0, 2) == "BM") {
    const auto height = static_cast<int32_t>(Little(b, 22, 4));  // negative: stored top-down
    // The height is negated in 64 bits, because the lowest 32-bit value has no positive
    // counterpart in 32.
    return ImageHeader{"BMP", Side(static_cast<int32_t>(Little(b, 18, 4))),
                       Side(height < 0 ? -int64_t{height} : height)};
  }
  return std::nullopt;
}

std::optional<engine::PixelImage> DecodeImage(std::string_view bytes, std::string* error) {
  if (bytes.empty()) {
    Fail(error, "empty picture");
    return std::nullopt;
  }
  const std::optional<ImageHeader> header = ReadImageHeader(bytes);
  if (!header) {
    Fail(error, "not a PNG, JPEG, GIF or BMP picture");
    return std::nullopt;
  }
  if (header->width <= 0 || header->height <= 0 || header->width > kMaxImageSide || header->height > kMaxImageSide) {
    Fail(error, "picture of " + std::to_string(header->width) + "x" + std::to_string(header->height) +
                    " is refused (1 to " + std::to_string(kMaxImageSide) + " a side)");
    return std::nullopt;
  }
  // SDL reads directly from bytes without copying them. The 1 passed to the loader makes it close
  // rw, even when loading fails.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The decoder of the header's type only, so the bytes are never tried as another format.
  SDL_Surface* loaded = rw ? IMG_LoadTyped_RW(rw, 1, header->type) : nullptr;
  if (!loaded) {
    Fail(error, std::string("not a picture: ") + IMG_GetError());
    return std::nullopt;
  }
  // The decoder's own size is what gets copied, so it must meet the limits as well as the
  // header's.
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
  // A surface row may be padded, so its pitch can exceed width * 4; copying row by row leaves the
  // padding out.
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
