#include <sqlite3.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <limits>
#include <optional>
#include <vector>

#include "engine/log.h"
#include "engine/store/prefs.h"
#include "engine/store/prefs_backups.h"
#include "engine/store/sqlite_support.h"
#include "engine/time.h"

namespace engine {
namespace {

using sqlite::Execute;
using sqlite::Failure;
using sqlite::FailureOf;
using sqlite::QueryTexts;
using sqlite::Statement;

// Switching between a rollback journal and the write-ahead log rewrites only the mode bytes and the
// change counter in the file's first 100 bytes, which lie in one disk sector: a cut leaves the old
// header or the new one, never a mix. A journal file for that write would only cost its creation,
// three flushes and its removal, most of what opening and closing the store took; held in memory it
// costs nothing, and the header is still flushed before the switch returns.
std::optional<Failure> SwitchJournal(sqlite3* db, const char* mode, std::vector<std::string>& result) {
  std::vector<std::string> ignored;
  if (auto failure = QueryTexts(db, "PRAGMA journal_mode=MEMORY", ignored)) return failure;
  return QueryTexts(db, std::string("PRAGMA journal_mode=") + mode, result);
}

// WAL with synchronous=NORMAL: a commit is in the log file before COMMIT returns, so a crash
// or kill of the game loses nothing; only a power cut may drop the last commits, and never
// corrupts. FULL would add a disk flush to every frame that changed a key.
std::optional<Failure> Configure(sqlite3* db) {
  sqlite3_busy_timeout(db, 2000);
  // A commit appends every page it changed to the log, and a frame's commit changes one or two
  // rows: small pages make that append a third as dear. Only a new file takes it; a store already
  // written keeps the size it was made with.
  if (auto failure = Execute(db, "PRAGMA page_size=1024")) return failure;
  std::vector<std::string> mode;
  if (auto failure = QueryTexts(db, "PRAGMA journal_mode", mode)) return failure;
  if (mode != std::vector<std::string>{"wal"}) {
    mode.clear();
    if (auto failure = SwitchJournal(db, "WAL", mode)) return failure;
  }
  if (mode.empty() || mode.front() != "wal") {
    Log::Warning("Preference store runs without a write-ahead log (journal mode " +
                 (mode.empty() ? std::string("unknown") : mode.front()) + ")");
  }
  return Execute(db, "PRAGMA synchronous=NORMAL");
}

std::optional<Failure> CheckIntegrity(sqlite3* db) {
  std::vector<std::string> result;
  if (auto failure = QueryTexts(db, "PRAGMA integrity_check", result)) return failure;
  if (result.size() != 1 || result.front() != "ok") {
    return Failure{SQLITE_CORRUPT, "integrity check failed: " + sqlite::FirstProblem(result)};
  }
  return std::nullopt;
}

// An empty database passes: it becomes a store.
std::optional<Failure> CheckSchema(sqlite3* db) {
  std::vector<std::string> columns;
  if (auto failure = QueryTexts(db, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid", columns)) {
    return failure;
  }
  if (columns.empty()) {
    std::vector<std::string> objects;
    if (auto failure = QueryTexts(db, "SELECT name FROM sqlite_master", objects)) return failure;
    if (!objects.empty()) return Failure{SQLITE_NOTADB, "no prefs table", true};
    return std::nullopt;
  }
  std::vector<std::string> primaryKey;
  if (auto failure = QueryTexts(db, "SELECT name FROM pragma_table_info('prefs') WHERE pk > 0", primaryKey)) {
    return failure;
  }
  const bool expected =
      columns == std::vector<std::string>{"key", "kind", "value"} && primaryKey == std::vector<std::string>{"key"};
  if (!expected) return Failure{SQLITE_NOTADB, "unexpected prefs table columns", true};
  return std::nullopt;
}

// `checked`: the schema has just passed CheckSchema on a read-only look at the same file.
std::optional<Failure> EnsureSchema(sqlite3* db, bool checked) {
  if (!checked)
    if (auto failure = CheckSchema(db)) return failure;
  return Execute(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT, value)");
}

std::optional<PrefValue> ReadValue(const Statement& row, std::string_view kind) {
  sqlite3_stmt* stmt = row.Get();
  const int type = sqlite3_column_type(stmt, 2);
  if (kind == "int") {
    if (type != SQLITE_INTEGER) return std::nullopt;
    const sqlite3_int64 value = sqlite3_column_int64(stmt, 2);
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return PrefValue(static_cast<int>(value));
  }
  if (kind == "float") {
    if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return std::nullopt;
    return PrefValue(static_cast<float>(sqlite3_column_double(stmt, 2)));
  }
  if (type != SQLITE_TEXT) return std::nullopt;
  return PrefValue(row.Text(2));
}

bool KnownKind(std::string_view kind) { return kind == "int" || kind == "float" || kind == "string"; }

const char* KindName(const PrefValue& value) {
  switch (value.index()) {
    case 0:
      return "int";
    case 1:
      return "float";
    default:
      return "string";
  }
}

void BindValue(sqlite3_stmt* stmt, int index, const PrefValue& value) {
  if (const int* i = std::get_if<int>(&value)) {
    sqlite3_bind_int(stmt, index, *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    sqlite3_bind_double(stmt, index, *f);
  } else {
    const std::string& s = std::get<std::string>(value);
    sqlite3_bind_text(stmt, index, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
  }
}

void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
  sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

bool SaysDamaged(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// A second look that only reads: opening the file and checking its pages reports damage too.
bool QuickCheckFindsDamage(const std::filesystem::path& file) {
  for (const char* parameters : {"?mode=ro", "?immutable=1"}) {
    sqlite3* db = nullptr;
    std::optional<Failure> failure =
        sqlite::OpenDatabase(sqlite::FileUri(file) + parameters, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, &db);
    if (!failure) failure = sqlite::QuickCheck(db);
    sqlite3_close_v2(db);
    if (!failure) return false;
    if ((failure->code & 0xff) != SQLITE_CANTOPEN) return SaysDamaged(failure->code);
  }
  return false;
}

// An I/O error, a full disk, a lock or a folder that cannot be written say nothing about the file's
// contents; moving it aside then would throw away a good store.
bool MustMoveAside(const Failure& failure, const std::filesystem::path& file) {
  if (!SaysDamaged(failure.code)) return false;
  return failure.foreign || QuickCheckFindsDamage(file);
}

// Damage that a quick check passes lies in the indexes only: every row is still there to be read.
bool IndexOnlyDamage(const Failure& failure, const std::filesystem::path& file) {
  return SaysDamaged(failure.code) && !failure.foreign && !QuickCheckFindsDamage(file);
}

std::optional<uintmax_t> FreeBytes(const std::filesystem::path& folder) {
  struct statvfs stats {};
  if (::statvfs(folder.c_str(), &stats) != 0) return std::nullopt;
  return static_cast<uintmax_t>(stats.f_bavail) * stats.f_frsize;
}

// Close to full, SQLite reports some failed writes as I/O errors rather than as a full disk.
bool OutOfSpace(int code, const std::filesystem::path& file) {
  const int primary = code & 0xff;
  if (primary == SQLITE_FULL) return true;
  if (primary != SQLITE_IOERR) return false;
  const std::optional<uintmax_t> free = FreeBytes(file.has_parent_path() ? file.parent_path() : ".");
  return free && *free < SqlitePrefsStore::kNearlyFull;
}

std::filesystem::path AsideName(const std::filesystem::path& file) {
  const std::string base = file.string() + ".corrupt-" + std::to_string(std::time(nullptr));
  std::filesystem::path aside = base;
  std::error_code ignored;
  for (int n = 1; std::filesystem::exists(aside, ignored); ++n) aside = base + "-" + std::to_string(n);
  return aside;
}

// The write-ahead log must travel with its database: left behind, it would be replayed
// into the fresh file.
bool MoveAside(const std::filesystem::path& file, const std::filesystem::path& aside) {
  std::error_code error;
  std::filesystem::rename(file, aside, error);
  if (error) {
    Log::Error("Cannot move preference store " + file.string() + " aside: " + error.message());
    return false;
  }
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    const std::filesystem::path companion = file.string() + suffix;
    if (!std::filesystem::exists(companion, error)) continue;
    std::filesystem::rename(companion, aside.string() + suffix, error);
    if (error) {
      Log::Error("Cannot move " + companion.string() + " aside: " + error.message());
      return false;
    }
  }
  return true;
}

struct Opened {
  sqlite3* db = nullptr;
  std::optional<Failure> failure;
};

// Checked before SQLite sees the file: on a foreign file SQLite would discard the
// companion log files as it closes, and everything that was there must be kept.
bool HasForeignHeader(const std::filesystem::path& file) {
  constexpr std::string_view header("SQLite format 3\0", 16);
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::string start(header.size(), '\0');
  in.read(start.data(), static_cast<std::streamsize>(start.size()));
  const auto got = static_cast<size_t>(in.gcount());
  return got > 0 && std::string_view(start).substr(0, got) != header.substr(0, got);
}

// The checks that read only, so that a file which is not a store is moved aside exactly as it was.
std::optional<Failure> Inspect(sqlite3* db) {
  if (auto failure = CheckIntegrity(db)) return failure;
  return CheckSchema(db);
}

// Read-only: a file in WAL mode needs its -shm companion, which a folder that cannot be written or a
// full disk cannot give it; opened immutable the file is read as it lies.
Opened OpenForReading(const std::filesystem::path& file) {
  Opened opened;
  for (const char* parameters : {"?mode=ro", "?immutable=1"}) {
    sqlite3* db = nullptr;
    opened.failure =
        sqlite::OpenDatabase(sqlite::FileUri(file) + parameters, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, &db);
    if (!opened.failure) {
      sqlite3_busy_timeout(db, 2000);
      opened.failure = Inspect(db);
    }
    if (!opened.failure) {
      opened.db = db;
      return opened;
    }
    sqlite3_close_v2(db);
    const int primary = opened.failure->code & 0xff;
    if (primary != SQLITE_CANTOPEN && primary != SQLITE_IOERR) return opened;
  }
  return opened;
}

Opened OpenForWriting(const std::filesystem::path& file, bool schemaChecked = false) {
  Opened opened;
  opened.failure = sqlite::OpenDatabase(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &opened.db);
  if (!opened.failure) opened.failure = Configure(opened.db);
  if (!opened.failure) opened.failure = EnsureSchema(opened.db, schemaChecked);
  if (opened.failure) {
    sqlite3_close_v2(opened.db);
    opened.db = nullptr;
  }
  return opened;
}

bool HoldsData(const std::filesystem::path& file) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(file, ignored) && std::filesystem::file_size(file, ignored) > 0;
}

Opened OpenChecked(const std::filesystem::path& file, bool writable) {
  if (HasForeignHeader(file)) return Opened{nullptr, Failure{SQLITE_NOTADB, "file is not a database", true}};
  if (!writable) return OpenForReading(file);
  if (!HoldsData(file)) return OpenForWriting(file);
  Opened inspected = OpenForReading(file);
  sqlite3_close_v2(inspected.db);
  if (inspected.failure) return Opened{nullptr, inspected.failure};
  return OpenForWriting(file, true);
}

// Rebuilds the indexes of a store whose rows are intact, after copying the file as it was beside it.
// Of rows that share a key, which only damage can make, the last written is kept.
bool RepairIndexes(const std::filesystem::path& file, const Failure& failure) {
  const std::filesystem::path copy = AsideName(file);
  std::error_code error;
  for (const char* suffix : {"", "-wal", "-journal"}) {
    const std::filesystem::path from = file.string() + suffix;
    if (!std::filesystem::exists(from, error)) continue;
    std::filesystem::copy_file(from, copy.string() + suffix, error);
    if (error) {
      Log::Error("Cannot copy preference store " + from.string() + " before its repair: " + error.message());
      return false;
    }
  }
  sqlite3* db = nullptr;
  std::optional<Failure> failed = sqlite::OpenDatabase(file.string(), SQLITE_OPEN_READWRITE, &db);
  if (!failed) {
    failed = Execute(db,
                     "DELETE FROM prefs NOT INDEXED WHERE rowid NOT IN "
                     "(SELECT max(rowid) FROM prefs NOT INDEXED GROUP BY key)");
  }
  const int dropped = failed ? 0 : sqlite3_changes(db);
  if (!failed) failed = Execute(db, "REINDEX");
  if (!failed) failed = CheckIntegrity(db);
  sqlite3_close_v2(db);
  if (failed) {
    Log::Error("Cannot repair preference store " + file.string() + ": " + failed->reason);
    return false;
  }
  Log::Warning("Preference store " + file.string() + " had damaged indexes (" + failure.reason +
               "); rebuilt them, dropping " + std::to_string(dropped) +
               " repeated rows, and kept the file as it was in " + copy.string());
  return true;
}

// The newest backup that passes a quick check takes the place of a store just moved aside; its date,
// or empty when there is none and a new store starts.
std::string RestoreNewestBackup(const std::filesystem::path& file, const Failure& failure,
                                const std::filesystem::path& aside) {
  const std::string moved =
      "Preference store " + file.string() + " is unusable (" + failure.reason + "); moved it to " + aside.string();
  if (const std::optional<PrefsBackups::Backup> backup = PrefsBackups::NewestGood(file)) {
    const std::string error = PrefsBackups::Restore(backup->file, file);
    if (error.empty()) {
      const std::string date = PrefsBackups::DateText(backup->moment);
      Log::Error(moved + " and restored the backup of " + date);
      return date;
    }
    Log::Error("Cannot restore the backup " + backup->file.string() + ": " + error);
  }
  Log::Error(moved + " and started a new one");
  return {};
}

// nullptr for an empty store. The snapshot is taken here, before the call returns, so that a backup asked for before an
// import holds what was there before it; the worker only copies it.
sqlite3* OpenSnapshot(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  std::optional<Failure> failure =
      sqlite::OpenDatabase(sqlite::FileUri(file) + "?mode=ro", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, &db);
  if (!failure) failure = Execute(db, "BEGIN");
  std::vector<std::string> rows;
  if (!failure) failure = QueryTexts(db, "SELECT count(*) FROM prefs", rows);
  if (!failure && rows != std::vector<std::string>{"0"}) return db;
  // An empty store, a game not yet saved, is not worth a backup's place.
  if (failure) Log::Warning("Preference store backup not started: " + failure->reason);
  sqlite3_close_v2(db);
  return nullptr;
}

}  // namespace

bool SqlitePrefsStore::CanWrite(const std::filesystem::path& file) {
  std::error_code ignored;
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  if (::access(folder.c_str(), W_OK) != 0) return false;
  return !std::filesystem::exists(file, ignored) || ::access(file.c_str(), W_OK) == 0;
}

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::Open(const std::filesystem::path& file) {
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  const bool writable = CanWrite(file);
  if (std::filesystem::is_regular_file(file, ignored) && std::filesystem::file_size(file, ignored) == 0) {
    Log::Warning("Preference store " + file.string() + " is an empty file; a new game starts");
  }
  Opened opened = OpenChecked(file, writable);
  std::string restored;
  if (opened.failure && writable && MustMoveAside(*opened.failure, file)) {
    const std::filesystem::path aside = AsideName(file);
    if (MoveAside(file, aside)) {
      restored = RestoreNewestBackup(file, *opened.failure, aside);
      opened = OpenChecked(file, writable);
    }
  }
  if (opened.failure && writable && IndexOnlyDamage(*opened.failure, file) && RepairIndexes(file, *opened.failure)) {
    opened = OpenChecked(file, writable);
  }
  StoreTrouble trouble = writable ? StoreTrouble::None : StoreTrouble::FolderReadOnly;
  if (opened.failure && writable && HoldsData(file)) {
    // The store is there but cannot be written now: play it as it is rather than as a new game.
    Opened read = OpenForReading(file);
    if (!read.failure) {
      trouble = OutOfSpace(opened.failure->code, file) ? StoreTrouble::DiskFull : StoreTrouble::CannotWrite;
      Log::Error("Preference store " + file.string() + " cannot be opened for writing (" + opened.failure->reason +
                 "); it is read as it is");
      opened = read;
    }
  }
  if (opened.failure) {
    Log::Error("Cannot open preference store " + file.string() + ": " + opened.failure->reason);
    return nullptr;
  }
  std::unique_ptr<SqlitePrefsStore> store(
      new SqlitePrefsStore(file, opened.db, trouble != StoreTrouble::None, trouble));
  store->restoredBackup_ = restored;
  Statement rows(opened.db, "SELECT key, kind, value FROM prefs");
  while (rows.Prepared() && rows.Step() == SQLITE_ROW) {
    if (sqlite3_column_type(rows.Get(), 0) != SQLITE_TEXT) {
      Log::Warning("Preference store: skipped a row without a text key");
      continue;
    }
    std::string key = rows.Text(0);
    const std::string kind = rows.Text(1);
    if (!KnownKind(kind)) {
      Log::Warning("Preference store: skipped key \"" + key + "\" of unknown kind \"" + kind + "\"");
      continue;
    }
    std::optional<PrefValue> value = ReadValue(rows, kind);
    if (!value) {
      Log::Warning("Preference store: skipped key \"" + key + "\" whose value does not fit kind \"" + kind + "\"");
      continue;
    }
    store->LoadValue(std::move(key), std::move(*value));
  }
  return store;
}

struct SqlitePrefsStore::WriteStatements {
  explicit WriteStatements(sqlite3* db)
      : begin(db, "BEGIN IMMEDIATE"),
        upsert(db,
               "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
               "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"),
        erase(db, "DELETE FROM prefs WHERE key = ?1"),
        commit(db, "COMMIT") {}
  bool Prepared() const { return begin.Prepared() && upsert.Prepared() && erase.Prepared() && commit.Prepared(); }
  Statement begin;
  Statement upsert;
  Statement erase;
  Statement commit;
};

namespace {
// One step of a statement that returns no rows, left ready for its next use.
bool StepOnce(Statement& statement) {
  const int code = statement.Step();
  statement.Reset();
  return code == SQLITE_DONE;
}
}  // namespace

SqlitePrefsStore::SqlitePrefsStore(std::filesystem::path file, sqlite3* db, bool readOnly, StoreTrouble trouble)
    : MemoryPrefsStore(readOnly, trouble),
      file_(std::move(file)),
      db_(db),
      lastAttempt_(Time::realtimeSinceStartup()) {}

// Left in rollback-journal mode, the file can be read where its companions cannot be made: a
// read-only mount, a copied folder, another user's files. A store still open elsewhere stays in WAL.
SqlitePrefsStore::~SqlitePrefsStore() {
  WaitForBackup();
  ForgetWriteStatements();
  if (!OpenedReadOnly()) {
    sqlite3_busy_timeout(db_, 0);
    std::vector<std::string> ignored;
    SwitchJournal(db_, "DELETE", ignored);
  }
  sqlite3_close_v2(db_);
}

bool SqlitePrefsStore::Commit() {
  if (!Dirty()) return true;
  if (Trouble() == StoreTrouble::DiskFull) {
    if (!ReadyToRetry()) return false;
  } else if (ReadOnly()) {
    return false;
  }
  if (!WriteChanges()) {
    const int code = sqlite3_extended_errcode(db_);
    const std::string reason = sqlite3_errmsg(db_);
    // The transaction is undone: the store keeps its last good commit.
    Execute(db_, "ROLLBACK");
    NoteFailedCommit(code, reason);
    return false;
  }
  if (Trouble() == StoreTrouble::DiskFull) {
    Log::Info("Preference store " + file_.string() + " is saved again");
    SetTrouble(StoreTrouble::None);
  }
  lastCommitFailed_ = false;
  ForgetChanges();
  return true;
}

bool SqlitePrefsStore::CommitNow() {
  // Space may have come back within the wait; a quit that skipped the try would lose that play.
  if (Trouble() == StoreTrouble::DiskFull) lastAttempt_ = -std::numeric_limits<double>::infinity();
  return Commit();
}

void SqlitePrefsStore::NoteFailedCommit(int code, const std::string& reason) {
  // Logged once per run of failures; the changes stay pending for the next commit.
  if (!lastCommitFailed_) Log::Error("Preference store commit failed: " + reason);
  lastCommitFailed_ = true;
  if (OutOfSpace(code, file_)) {
    SetTrouble(StoreTrouble::DiskFull);
    lastAttempt_ = Time::realtimeSinceStartup();
  }
}

bool SqlitePrefsStore::ReadyToRetry() {
  const double now = Time::realtimeSinceStartup();
  // A clock that went back belongs to a new engine: no wait is owed from the old one.
  if (now >= lastAttempt_ && now - lastAttempt_ < kRetrySeconds) return false;
  lastAttempt_ = now;
  if (!ReadOnly()) return true;
  Opened writing = OpenForWriting(file_);
  if (writing.failure) return false;
  ForgetWriteStatements();
  sqlite3_close_v2(db_);
  db_ = writing.db;
  SetReadOnly(false);
  return true;
}

bool SqlitePrefsStore::StartBackup() {
  // Nowhere to write a copy: it would only fail, and take space a commit needs.
  if (ReadOnly() || Trouble() != StoreTrouble::None) return false;
  if (backup_.joinable()) {
    if (!backupDone_) return false;
    backup_.join();
  }
  sqlite3* snapshot = OpenSnapshot(file_);
  if (snapshot == nullptr) return false;
  backupDone_ = false;
  const DateTime moment = Clock::Current().Now();
  backup_ = std::thread([this, snapshot, moment] {
    const std::string error = PrefsBackups::Write(snapshot, file_, moment);
    sqlite3_close_v2(snapshot);
    if (error.empty()) {
      Log::Info("Preference store backed up to " + PrefsBackups::FileFor(file_, moment).string());
    } else {
      Log::Warning("Preference store backup failed: " + error);
    }
    backupDone_ = true;
  });
  return true;
}

void SqlitePrefsStore::WaitForBackup() {
  if (backup_.joinable()) backup_.join();
}

std::optional<DateTime> SqlitePrefsStore::NewestBackup() const {
  const std::vector<PrefsBackups::Backup> backups = PrefsBackups::List(file_);
  if (backups.empty()) return std::nullopt;
  return backups.front().moment;
}

void SqlitePrefsStore::ForgetWriteStatements() { writes_.reset(); }

bool SqlitePrefsStore::WriteChanges() {
  if (!writes_) writes_ = std::make_unique<WriteStatements>(db_);
  if (!writes_->Prepared()) {
    ForgetWriteStatements();
    return false;
  }
  Statement& upsert = writes_->upsert;
  Statement& erase = writes_->erase;
  if (!StepOnce(writes_->begin)) return false;
  if (DeletedAll() && Execute(db_, "DELETE FROM prefs")) return false;
  for (const std::string& key : ChangedKeys()) {
    const PrefValue* value = Find(key);
    Statement& statement = value != nullptr ? upsert : erase;
    BindText(statement.Get(), 1, key);
    if (value != nullptr) {
      BindText(statement.Get(), 2, KindName(*value));
      BindValue(statement.Get(), 3, *value);
    }
    const int code = statement.Step();
    statement.Reset();
    if (code != SQLITE_DONE) return false;
  }
  return StepOnce(writes_->commit);
}

}  // namespace engine
