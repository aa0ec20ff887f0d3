// The files the program ships with, such as settings.json: an installed program reads them from its
// installed data folder, a program run from its build tree reads them from the source tree.
#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// The data folder an installed program at `program` ships with (share/idle-armory beside its bin/).
std::filesystem::path InstalledDataFolder(const std::filesystem::path& program);
// The shipped file `name`: the running program's installed copy when there is one, else the
// source tree's. Either may be missing; readers treat a missing file as empty.
std::filesystem::path ShippedDataFile(std::string_view name);

}  // namespace engine
