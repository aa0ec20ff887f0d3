#pragma once
// Downloaded pictures (PNG, JPEG, ...) decoded from their bytes.
#include <optional>
#include <string>
#include <string_view>

#include "engine/pixel_images.h"

namespace platform {

constexpr int kMaxImageSide = 4096;

// nullopt, with `error` set, when the bytes are not a picture or the picture is too large.
std::optional<engine::PixelImage> DecodeImage(std::string_view bytes, std::string* error = nullptr);
// The same for a file.
std::optional<engine::PixelImage> DecodeImageFile(const std::string& file, std::string* error = nullptr);

}  // namespace platform
