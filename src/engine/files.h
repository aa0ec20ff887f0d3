// The persistent data folder and whole-file reads and crash-safe writes inside it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// $XDG_DATA_HOME/idle-armory when that is an absolute path, else ~/.local/share/idle-armory.
std::filesystem::path DefaultDataFolder();

class DataFolder {
 public:
  static void Set(const std::filesystem::path& folder);
  static const std::filesystem::path& Get();  // DefaultDataFolder() until Set
  // Creates the folder if missing; logs and returns false when it cannot.
  static bool Create();
  // A file directly inside the folder. "/savedata.dat" and "savedata.dat" name the same
  // file; an empty name, "." or a name with ".." or another slash gives an empty path and a
  // log line, so stored or downloaded names cannot reach outside the folder.
  static std::filesystem::path File(std::string_view name);
};

// Writes a temporary file beside `file`, flushes it to disk and renames it into place, so
// readers see the old or the new contents, never a part. Logs and returns false on failure.
bool WriteFileAtomic(const std::filesystem::path& file, std::string_view bytes);

// The whole file, or nullopt when it is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& file);
// At most the first `maxBytes` bytes of the file, so an outsized file is never read whole.
std::optional<std::string> ReadFileStart(const std::filesystem::path& file, std::size_t maxBytes);

}  // namespace engine
