/*
 * Finds the data folder, turns names into paths inside it, and reads and writes whole files. The
 * chosen folder lives in one function-local static that DataFolder::Set, Get, Create and File
 * share; the first Get without a Set fills it from the environment. Writes go through a temporary
 * file, two syncs and a rename, and each failing step ends in FailWrite. Reads report failure only
 * by nullopt, without a log line.
 */
#include "engine/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/log.h"

namespace engine {
namespace {

constexpr std::string_view FolderName = "idle-armory";

// HOME wins when set and not empty, then the user's passwd entry, then the current folder.
std::filesystem::path HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return home;
  if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
    return entry->pw_dir;
  }
  return std::filesystem::current_path();
}

std::optional<std::filesystem::path>& ChosenFolder() {
  static std::optional<std::filesystem::path> folder;
  return folder;
}

std::string ErrorText() { return std::strerror(errno); }

// write may take only part of the bytes, so the view shrinks by what was taken: of 10 bytes with 4
// written, the next round offers the last 6. A call interrupted by a signal is simply repeated.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// The rename itself is only durable once the folder entry is on disk.
void SyncFolder(const std::filesystem::path& folder) {
  // A bare file name has an empty parent path, which stands for the current folder.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Returns false so that callers can log, clean up and fail in one return statement. An empty
// `temp` means there is nothing to remove.
bool FailWrite(const std::filesystem::path& file, const std::filesystem::path& temp, const std::string& why) {
  Log::Error("Cannot write " + file.string() + ": " + why);
  std::error_code ignored;
  std::filesystem::remove(temp, ignored);
  return false;
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, so the result does not depend on the folder the program
  // starts in.
  if (xdg != nullptr && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / FolderName;
  return HomeFolder() / ".local" / "share" / FolderName;
}

void DataFolder::Set(const std::filesystem::path& folder) { ChosenFolder() = folder; }

const std::filesystem::path& DataFolder::Get() {
  std::optional<std::filesystem::path>& folder = ChosenFolder();
  // The default is stored on first use, so later changes to the environment have no effect; Set
  // still replaces it.
  if (!folder) folder = DefaultDataFolder();
  return *folder;
}

bool DataFolder::Create() {
  std::error_code error;
  std::filesystem::create_directories(Get(), error);
  if (error) {
    Log::Error("Cannot create data folder " + Get().string() + ": " + error.message());
    return false;
  }
  return true;
}

std::filesystem::path DataFolder::File(std::string_view name) {
  std::string_view bare = name;
  // Joining a path that starts with a slash would replace the folder instead of extending it, so
  // one leading slash is dropped. A second one, as in "//a", stays and is rejected below.
  if (!bare.empty() && bare.front() == '/') bare.remove_prefix(1);
  // The test for ".." looks anywhere in the name, so "a..b" is refused too.
  const bool bad = bare.empty() || bare == "." || bare.find("..") != std::string_view::npos ||
                   bare.find('/') != std::string_view::npos || bare.find('\0') != std::string_view::npos;
  if (bad) {
    Log::Error("Rejected data file name \"" + std::string(name) + "\"");
    return {};
  }
  return Get() / bare;
}

bool WriteFileAtomic(const std::filesystem::path& file, std::string_view bytes) {
  if (file.empty() || !file.has_filename()) return FailWrite(file, {}, "no file name");
  std::filesystem::path temp = file;
  // The temporary file sits in the target's own folder because rename cannot cross file systems;
  // the process id keeps two processes from sharing it.
  temp += ".tmp-" + std::to_string(::getpid());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return FailWrite(file, {}, ErrorText());
  // The bytes must be on disk before the rename, or a crash could leave the new name on incomplete
  // contents.
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
    // Taken before close, which may overwrite errno.
    const std::string why = ErrorText();
    ::close(fd);
    return FailWrite(file, temp, why);
  }
  if (::close(fd) != 0) return FailWrite(file, temp, ErrorText());
  if (::rename(temp.c_str(), file.c_str()) != 0) return FailWrite(file, temp, ErrorText());
  SyncFolder(file.parent_path());
  return true;
}

namespace {

// A stream on a regular file, or nullopt for a missing, special or unreadable one.
std::optional<std::ifstream> OpenRegularFile(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return in;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::optional<std::ifstream> opened = OpenRegularFile(file);
  if (!opened) return std::nullopt;
  std::ifstream& in = *opened;
  std::ostringstream contents;
  // An empty file sets the fail bit on `contents`, not on `in`, so it gives an empty string rather
  // than nullopt.
  contents << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(contents).str();
}

std::optional<std::string> ReadFileStart(const std::filesystem::path& file, std::size_t maxBytes) {
  std::optional<std::ifstream> opened = OpenRegularFile(file);
  if (!opened) return std::nullopt;
  std::ifstream& in = *opened;
  std::string contents(maxBytes, '\0');
  in.read(contents.data(), static_cast<std::streamsize>(maxBytes));
  if (in.bad()) return std::nullopt;
  // A file shorter than `maxBytes` is no error: with 100 asked and 30 present, gcount is 30 and
  // the zero padding is cut off.
  contents.resize(static_cast<std::size_t>(in.gcount()));
  return contents;
}

}  // namespace engine
