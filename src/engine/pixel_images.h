#pragma once
// Pictures made at run time (downloaded images, video frames). An Image shows one when its sprite is
// the picture's name; the front end uploads a picture again whenever its version moves on.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // straight alpha, rows from the top

  bool Empty() const { return width <= 0 || height <= 0; }
};

class PixelImages {
 public:
  static constexpr std::string_view kPrefix = "pixels:";

  struct Entry {
    std::shared_ptr<const PixelImage> image;
    uint64_t version = 0;
  };

  // The sprite name of the picture kept under `key`.
  static std::string SpriteName(std::string_view key);
  static bool IsPixelSprite(std::string_view sprite) { return sprite.starts_with(kPrefix); }

  static void Set(std::string_view sprite, PixelImage image);
  static void Remove(std::string_view sprite);
  // nullptr when there is no such picture.
  static const Entry* Find(std::string_view sprite);
  static size_t count();
};

}  // namespace engine
