// Writes the program's icon in every size desktops look for, as
// OUT/<size>x<size>/apps/idle-armory.png (the layout of an icon theme).
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "app_icon.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: idle-armory-icons OUT\n");
    return 2;
  }
  for (const int size : icon_maker::kIconSizes) {
    const std::string side = std::to_string(size);
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / (side + "x" + side) / "apps";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !icon_maker::WriteAppIcon(folder / "idle-armory.png", size)) {
      std::fprintf(stderr, "idle-armory-icons: cannot write %s\n", (folder / "idle-armory.png").c_str());
      return 1;
    }
  }
  return 0;
}
