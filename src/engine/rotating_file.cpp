/*
 * Shifts a file through its two numbered older copies by renaming, stopping at the first rename
 * that fails.
 */
#include "engine/rotating_file.h"

namespace engine {
namespace {

std::filesystem::path Older(const std::filesystem::path& file, int generation) {
  std::filesystem::path older = file;
  older += "." + std::to_string(generation);
  return older;
}

// Moves `from` onto `to`, replacing it; nothing to move is no error.
std::error_code MoveAside(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code error;
  if (!std::filesystem::exists(from, error)) return error;
  std::filesystem::rename(from, to, error);
  return error;
}

}  // namespace

// 4,999,990 bytes take 10 more but not 11.
bool WouldOverflow(std::uintmax_t size, std::size_t adding) { return size > 0 && size + adding > kRotatedFileBytes; }

std::error_code RotateFile(const std::filesystem::path& file) {
  // name.1 must move first, or renaming the file onto it would lose that copy before it reached
  // name.2.
  if (const std::error_code error = MoveAside(Older(file, 1), Older(file, 2))) return error;
  return MoveAside(file, Older(file, 1));
}

}  // namespace engine
