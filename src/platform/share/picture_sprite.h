#pragma once
// A picture file shown as a sprite: its name carries the path and the file's change time, so a
// newer picture at the same path is drawn anew.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::string_view kPictureSpritePrefix = "picture:";

// The sprite of an existing file, or nullopt.
std::optional<std::string> PictureSprite(const std::filesystem::path& file);
// The file of a picture sprite, or nullopt for any other sprite.
std::optional<std::filesystem::path> PicturePath(std::string_view sprite);

}  // namespace platform
