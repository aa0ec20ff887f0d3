/*
 * Packs a picture's path and change time into a sprite name and unpacks the path again. The two
 * functions must agree on the layout: prefix, path, bar, stamp.
 */
#include "platform/share/picture_sprite.h"

#include <chrono>
#include <system_error>

namespace platform {

std::optional<std::string> PictureSprite(const std::filesystem::path& file) {
  std::error_code ec;
  if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  const auto changed = std::filesystem::last_write_time(file, ec);
  if (ec) return std::nullopt;
  const auto stamp = changed.time_since_epoch().count();
  return std::string(kPictureSpritePrefix) + file.string() + "|" + std::to_string(stamp);
}

std::optional<std::filesystem::path> PicturePath(std::string_view sprite) {
  if (!sprite.starts_with(kPictureSpritePrefix)) return std::nullopt;
  sprite.remove_prefix(kPictureSpritePrefix.size());
  // The last bar is the separator, since a path may contain bars too: "picture:/a|b.png|17" gives
  // "/a|b.png".
  const size_t bar = sprite.rfind('|');
  if (bar == std::string_view::npos || bar == 0) return std::nullopt;
  return std::filesystem::path(std::string(sprite.substr(0, bar)));
}

}  // namespace platform
