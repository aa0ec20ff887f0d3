// The program's icon for desktops and app stores: the last weapon tier, in diamond, on a badge.
#pragma once

#include <filesystem>

namespace icon_maker {

inline constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256, 512};

// Paints the icon `size` pixels square into a PNG at `file`; false when it cannot be written.
bool WriteAppIcon(const std::filesystem::path& file, int size);

}  // namespace icon_maker
