/*
 * Makes, finds, prunes and restores dated copies of a store file. There is no index of backups:
 * the moment lives in the file name, which FileFor writes and MomentOfName reads back, so the two
 * formats must change together. Write copies into a temporary file, renames it to its dated name
 * and then prunes; WriteFromFile checks the store first and hands over to Write. For recovery,
 * NewestGood picks a copy from List and Restore puts it at the store's path.
 */
#include "engine/store/prefs_backups.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

#include "engine/store/sqlite_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "prefs-";
constexpr std::string_view kSuffix = ".sqlite3";

// "prefs-YYYYMMDD-HHMMSS.sqlite3" back to its moment.
std::optional<DateTime> MomentOfName(std::string_view name) {
  // The length must be exactly 6 + 15 + 8 = 29 characters, checked first so that the fixed offsets
  // below stay inside the name.
  if (name.size() != kPrefix.size() + 15 + kSuffix.size() || name.substr(0, kPrefix.size()) != kPrefix ||
      name.substr(name.size() - kSuffix.size()) != kSuffix || name[kPrefix.size() + 8] != '-')
    return std::nullopt;
  const std::string_view stamp = name.substr(kPrefix.size(), 15);
  int digits[14];
  int n = 0;
  for (size_t i = 0; i < stamp.size(); ++i) {
    // Position 8 is the hyphen already checked above; skipping it leaves exactly the 14 digits the
    // array holds.
    if (i == 8) continue;
    if (stamp[i] < '0' || stamp[i] > '9') return std::nullopt;
    digits[n++] = stamp[i] - '0';
  }
  auto number = [&](int from, int count) {
    int value = 0;
    for (int i = from; i < from + count; ++i) value = value * 10 + digits[i];
    return value;
  };
  // Offsets count digits without the hyphen: "20260601-120000" gives year 2026 from 0, month 06
  // from 4, day 01 from 6 and hour 12 from 8.
  const int month = number(4, 2), day = number(6, 2), hour = number(8, 2), minute = number(10, 2),
            second = number(12, 2);
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return DateTime::FromCivil(number(0, 4), month, day, hour, minute, second, DateTimeKind::Local);
}

fs::path TemporaryFor(const fs::path& target) { return target.string() + ".part"; }

// Errors are ignored because any of these files may well not exist.
void RemoveWithCompanions(const fs::path& file) {
  std::error_code ignored;
  fs::remove(file, ignored);
  for (const char* suffix : {"-wal", "-shm", "-journal"}) fs::remove(file.string() + suffix, ignored);
}

// The copy is left in rollback-journal mode, so that it can be read anywhere it is put.
std::string CopyPages(sqlite3* source, const fs::path& target) {
  sqlite3* destination = nullptr;
  if (auto failure = sqlite::OpenDatabase(target.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &destination))
    return failure->reason;
  std::string error;
  sqlite::Execute(destination, "PRAGMA synchronous=NORMAL");
  sqlite3_backup* backup = sqlite3_backup_init(destination, "main", source, "main");
  if (backup == nullptr) {
    error = sqlite3_errmsg(destination);
  } else {
    // -1 copies all pages in a single step; any result but SQLITE_DONE, a busy source included,
    // fails the copy without a retry.
    const int step = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (step != SQLITE_DONE) error = sqlite3_errstr(step);
  }
  if (error.empty()) {
    if (auto failure = sqlite::Execute(destination, "PRAGMA journal_mode=DELETE")) error = failure->reason;
  }
  // Closed before Write renames the file, so nothing is still being written under the final name.
  // An earlier error is kept over a failure to close.
  if (sqlite3_close(destination) != SQLITE_OK && error.empty()) error = "the copy could not be closed";
  return error;
}

}  // namespace

fs::path PrefsBackups::FolderFor(const fs::path& store) { return store.parent_path() / FolderName; }

fs::path PrefsBackups::FileFor(const fs::path& store, DateTime localMoment) {
  char name[40];
  // Zero padding keeps the name at the fixed length MomentOfName demands; an unpadded month would
  // hide the backup from List.
  std::snprintf(name, sizeof name, "prefs-%04d%02d%02d-%02d%02d%02d.sqlite3", localMoment.Year(), localMoment.Month(),
                localMoment.Day(), localMoment.Hour(), localMoment.Minute(), localMoment.Second());
  return FolderFor(store) / name;
}

std::vector<PrefsBackups::Backup> PrefsBackups::List(const fs::path& store) {
  std::vector<Backup> found;
  std::error_code ec;
  // A missing folder sets ec and yields an empty list. Files with other names, such as copy.part,
  // are passed over and so never restored or pruned.
  for (fs::directory_iterator it(FolderFor(store), ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    if (auto moment = MomentOfName(it->path().filename().string())) found.push_back({it->path(), *moment});
  }
  // NewestGood and RemoveOldest both depend on this order.
  std::sort(found.begin(), found.end(), [](const Backup& a, const Backup& b) { return a.moment > b.moment; });
  return found;
}

std::string PrefsBackups::DateText(DateTime moment) {
  char text[24];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", moment.Year(), moment.Month(), moment.Day(),
                moment.Hour(), moment.Minute(), moment.Second());
  return text;
}

std::optional<PrefsBackups::Backup> PrefsBackups::NewestGood(const fs::path& store) {
  // Stops at the first copy that passes, so older ones are checked only when newer ones are
  // damaged.
  for (const Backup& backup : List(store))
    if (sqlite::FilePassesQuickCheck(backup.file)) return backup;
  return std::nullopt;
}

std::string PrefsBackups::Write(sqlite3* source, const fs::path& store, DateTime localMoment) {
  const fs::path target = FileFor(store, localMoment);
  std::error_code ec;
  fs::create_directories(target.parent_path(), ec);
  if (ec) return ec.message();
  // One name for every copy under way, so that a copy cut short by a kill is cleared by the next.
  const fs::path part = FolderFor(store) / "copy.part";
  RemoveWithCompanions(part);
  std::string error = CopyPages(source, part);
  if (error.empty()) {
    // Within one folder the rename swaps the finished copy in whole; a backup already named for
    // the same second is replaced.
    fs::rename(part, target, ec);
    if (ec) error = ec.message();
  }
  if (!error.empty()) {
    RemoveWithCompanions(part);
    return error;
  }
  // Pruned only after the new copy has its name, so a failed backup costs no older one.
  RemoveOldest(store);
  return {};
}

std::string PrefsBackups::WriteFromFile(const fs::path& store, DateTime localMoment) {
  sqlite3* source = nullptr;
  std::optional<sqlite::Failure> failure =
      sqlite::OpenDatabase(sqlite::FileUri(store) + "?mode=ro", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, &source);
  // Checked before copying, so that a damaged store cannot push a good backup out of the kept
  // ones.
  if (!failure) failure = sqlite::QuickCheck(source);
  std::string error = failure ? failure->reason : Write(source, store, localMoment);
  sqlite3_close_v2(source);
  return error;
}

std::string PrefsBackups::Restore(const fs::path& backup, const fs::path& store) {
  const fs::path part = TemporaryFor(store);
  std::error_code ec;
  // Copied beside the store first, so a copy that fails leaves the store's path untouched.
  fs::copy_file(backup, part, fs::copy_options::overwrite_existing, ec);
  if (ec) return ec.message();
  // A log or journal left beside the old file would be replayed into the restored one.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) fs::remove(store.string() + suffix, ec);
  fs::rename(part, store, ec);
  if (ec) {
    fs::remove(part, ec);
    return ec.message();
  }
  return {};
}

void PrefsBackups::RemoveOldest(const fs::path& store) {
  const std::vector<Backup> backups = List(store);
  // The list is newest first, so with kKept at 3 and five backups, indexes 3 and 4, the two
  // oldest, are removed.
  for (size_t i = kKept; i < backups.size(); ++i) RemoveWithCompanions(backups[i].file);
}

}  // namespace engine
