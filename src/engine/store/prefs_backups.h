// Rolling copies of the preference store in backups/ beside it, made with SQLite's online backup,
// so that a store found damaged comes back from its newest good copy instead of as a new game.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/date_time.h"

struct sqlite3;

namespace engine {

class PrefsBackups {
 public:
  static constexpr std::string_view FolderName = "backups";
  static constexpr size_t kKept = 3;

  struct Backup {
    std::filesystem::path file;
    DateTime moment;  // local, from the file name
  };

  static std::filesystem::path FolderFor(const std::filesystem::path& store);
  // "backups/prefs-20260601-120000.sqlite3" for a moment of local time.
  static std::filesystem::path FileFor(const std::filesystem::path& store, DateTime localMoment);
  // Newest first.
  static std::vector<Backup> List(const std::filesystem::path& store);
  // "2026-06-01 12:00:00".
  static std::string DateText(DateTime moment);
  static std::optional<Backup> NewestGood(const std::filesystem::path& store);

  // Copies everything `source` (a connection to `store`) can read into the backup named for
  // `localMoment`, through a temporary file so that a copy cut short never takes a backup's name,
  // then keeps only the newest copies. Empty, or why it failed.
  static std::string Write(sqlite3* source, const std::filesystem::path& store, DateTime localMoment);
  // Copies the store file as it lies into a new backup named for `localMoment`.
  static std::string WriteFromFile(const std::filesystem::path& store, DateTime localMoment);
  // Puts a copy of `backup` in place of the store file, which must be closed and set aside by now.
  static std::string Restore(const std::filesystem::path& backup, const std::filesystem::path& store);
  static void RemoveOldest(const std::filesystem::path& store);
};

}  // namespace engine
