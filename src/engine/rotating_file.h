// Files that grow with play (the log, the analytics lines) are moved aside when they reach their
// cap, keeping two older copies: "name.1" (the newer) and "name.2".
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace engine {

inline constexpr std::uintmax_t kRotatedFileBytes = 5'000'000;

// Whether `adding` bytes would take a file of `size` bytes over the cap. An empty file always
// takes the next write, however long, so one line never rotates on its own.
bool WouldOverflow(std::uintmax_t size, std::size_t adding);

// name.1 becomes name.2 (the oldest is dropped), name becomes name.1; the next write starts a new
// file. Returns the first error met; a missing older copy is no error.
std::error_code RotateFile(const std::filesystem::path& file);

}  // namespace engine
