/*
 * Finds shipped files through Linux's /proc/self/exe link to the running program, with a path
 * fixed at build time as the fallback.
 */
#include "engine/shipped_data.h"

#include <system_error>

namespace engine {

std::filesystem::path InstalledDataFolder(const std::filesystem::path& program) {
  // Normalised as text only, so the folder need not exist.
  return (program.parent_path() / IA_DATA_FROM_PROGRAM).lexically_normal();
}

std::filesystem::path ShippedDataFile(std::string_view name) {
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const std::filesystem::path installed = InstalledDataFolder(program) / name;
    // A failed check counts as not installed.
    if (std::filesystem::is_regular_file(installed, ec)) return installed;
  }
  return std::filesystem::path(IA_SOURCE_DATA_DIR) / name;
}

}  // namespace engine
