#pragma once
// Downloaded pictures (PNG, JPEG, GIF, BMP) decoded from their bytes. The size is read from the
// header first, so a small file that claims a huge picture is refused before anything is decoded.
#include <optional>
#include <string>
#include <string_view>

#include "engine/pixel_images.h"

namespace platform {

constexpr int kMaxImageSide = 4096;

struct ImageHeader {
  const char* type;  // "PNG", "JPG", "GIF" or "BMP"
  int width, height;
};
// The type and size a picture's header gives; nullopt for anything else.
std::optional<ImageHeader> ReadImageHeader(std::string_view bytes);

// nullopt, with `error` set, when the bytes are not a picture or the picture is too large.
std::optional<engine::PixelImage> DecodeImage(std::string_view bytes, std::string* error = nullptr);
// The same for a file.
std::optional<engine::PixelImage> DecodeImageFile(const std::string& file, std::string* error = nullptr);

}  // namespace platform
