/*
 * Lists the backups kept for the store in the data folder and puts a chosen one back. Both
 * commands fetch the list afresh, so a number is only good while the set of backups stays the
 * same. A restore checks the chosen file, copies it beside the store, backs up the current store
 * and only then replaces it. Failures go to the error stream with exit code 1.
 */
#include "app/backup_commands.h"

#include <filesystem>
#include <string>
#include <vector>

#include "engine/date_time.h"
#include "engine/store/prefs.h"
#include "engine/store/prefs_backups.h"
#include "engine/store/sqlite_support.h"

namespace {

namespace fs = std::filesystem;

fs::path StoreFile(const AppOptions& options) { return fs::path(options.dataDir) / engine::SqlitePrefsStore::FileName; }

// A missing file gives false rather than an exception, and an empty one counts as holding nothing.
bool HoldsData(const fs::path& file) {
  std::error_code ec;
  return fs::is_regular_file(file, ec) && fs::file_size(file, ec) > 0;
}

}  // namespace

int RunListBackups(const AppOptions& options, std::FILE* out) {
  const fs::path store = StoreFile(options);
  const std::vector<engine::PrefsBackups::Backup> backups = engine::PrefsBackups::List(store);
  if (backups.empty()) std::fprintf(out, "No backups in %s\n", engine::PrefsBackups::FolderFor(store).c_str());
  for (size_t i = 0; i < backups.size(); ++i) {
    std::fprintf(out, "%zu  %s  %s\n", i + 1, engine::PrefsBackups::DateText(backups[i].moment).c_str(),
                 backups[i].file.c_str());
  }
  return 0;
}

int RunRestoreBackup(const AppOptions& options, int number, std::FILE* out, std::FILE* err) {
  const fs::path store = StoreFile(options);
  const std::vector<engine::PrefsBackups::Backup> backups = engine::PrefsBackups::List(store);
  // Testing for less than 1 first keeps a negative number from becoming a huge one in the cast.
  // With three backups, 3 picks index 2 and 4 is refused.
  if (number < 1 || static_cast<size_t>(number) > backups.size()) {
    std::fprintf(err, "idle-armory: there is no backup %d; --list-backups shows them\n", number);
    return 1;
  }
  const engine::PrefsBackups::Backup chosen = backups[static_cast<size_t>(number) - 1];
  if (!engine::sqlite::FilePassesQuickCheck(chosen.file)) {
    std::fprintf(err, "idle-armory: the backup %s is damaged; nothing was restored\n", chosen.file.c_str());
    return 1;
  }
  // Held aside first: backing up the current store may retire the oldest backup, which may be this one.
  const fs::path held = store.string() + ".restoring";
  std::error_code ec;
  fs::copy_file(chosen.file, held, fs::copy_options::overwrite_existing, ec);
  if (ec) {
    std::fprintf(err, "idle-armory: cannot copy %s: %s\n", chosen.file.c_str(), ec.message().c_str());
    return 1;
  }
  // A missing or empty store has nothing to keep, so it is restored over directly; otherwise a
  // failed backup ends the command before Restore runs.
  if (HoldsData(store)) {
    const std::string error = engine::PrefsBackups::WriteFromFile(store, engine::Clock::Current().Now());
    if (!error.empty()) {
      fs::remove(held, ec);
      std::fprintf(err, "idle-armory: cannot back up the current store (%s); nothing was restored\n", error.c_str());
      return 1;
    }
  }
  const std::string error = engine::PrefsBackups::Restore(held, store);
  // The held copy goes whether or not Restore worked; its outcome is already in error, so reusing
  // ec loses nothing.
  fs::remove(held, ec);
  if (!error.empty()) {
    std::fprintf(err, "idle-armory: cannot restore the backup: %s\n", error.c_str());
    return 1;
  }
  std::fprintf(out, "Restored the backup of %s into %s\n", engine::PrefsBackups::DateText(chosen.moment).c_str(),
               store.c_str());
  return 0;
}
