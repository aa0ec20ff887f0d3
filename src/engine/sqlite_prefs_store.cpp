#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <fstream>
#include <optional>
#include <vector>

#include "engine/log.h"
#include "engine/prefs.h"

namespace engine {
namespace {

struct Failure {
  int code;
  std::string reason;
};

class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql) {
    prepared_ = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) == SQLITE_OK;
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool Prepared() const { return prepared_; }
  sqlite3_stmt* Get() const { return stmt_; }
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int Step() { return sqlite3_step(stmt_); }
  void Reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text == nullptr ? std::string()
                           : std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, column)));
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  bool prepared_ = false;
};

Failure FailureOf(sqlite3* db) { return {sqlite3_errcode(db), sqlite3_errmsg(db)}; }

std::optional<Failure> Execute(sqlite3* db, const char* sql) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) return FailureOf(db);
  return std::nullopt;
}

// One row of text per result row of a statement with one text column.
std::optional<Failure> QueryTexts(sqlite3* db, std::string_view sql, std::vector<std::string>& rows) {
  Statement statement(db, sql);
  if (!statement.Prepared()) return FailureOf(db);
  int code = 0;
  while ((code = statement.Step()) == SQLITE_ROW) rows.push_back(statement.Text(0));
  if (code != SQLITE_DONE) return FailureOf(db);
  return std::nullopt;
}

// WAL with synchronous=NORMAL: a commit is in the log file before COMMIT returns, so a crash
// or kill of the game loses nothing; only a power cut may drop the last commits, and never
// corrupts. FULL would add a disk flush to every frame that changed a key.
std::optional<Failure> Configure(sqlite3* db) {
  sqlite3_busy_timeout(db, 2000);
  std::vector<std::string> mode;
  if (auto failure = QueryTexts(db, "PRAGMA journal_mode=WAL", mode)) return failure;
  if (mode.empty() || mode.front() != "wal") {
    Log::Warning("Preference store runs without a write-ahead log (journal mode " +
                 (mode.empty() ? std::string("unknown") : mode.front()) + ")");
  }
  return Execute(db, "PRAGMA synchronous=NORMAL");
}

// The first finding of an integrity check, without the per-database heading.
std::string FirstProblem(const std::vector<std::string>& findings) {
  constexpr std::string_view heading = "*** in database main ***";
  for (std::string finding : findings) {
    if (finding.rfind(heading, 0) == 0) finding.erase(0, heading.size());
    const size_t start = finding.find_first_not_of(" \n");
    if (start == std::string::npos) continue;
    finding = finding.substr(start, finding.find('\n', start) - start);
    return finding.size() > 160 ? finding.substr(0, 160) : finding;
  }
  return "no details";
}

std::optional<Failure> CheckIntegrity(sqlite3* db) {
  std::vector<std::string> result;
  if (auto failure = QueryTexts(db, "PRAGMA integrity_check", result)) return failure;
  if (result.size() != 1 || result.front() != "ok") {
    return Failure{SQLITE_CORRUPT, "integrity check failed: " + FirstProblem(result)};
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
    if (!objects.empty()) return Failure{SQLITE_CORRUPT, "no prefs table"};
    return std::nullopt;
  }
  std::vector<std::string> primaryKey;
  if (auto failure = QueryTexts(db, "SELECT name FROM pragma_table_info('prefs') WHERE pk > 0", primaryKey)) {
    return failure;
  }
  const bool expected =
      columns == std::vector<std::string>{"key", "kind", "value"} && primaryKey == std::vector<std::string>{"key"};
  if (!expected) return Failure{SQLITE_CORRUPT, "unexpected prefs table columns"};
  return std::nullopt;
}

std::optional<Failure> EnsureSchema(sqlite3* db) {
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

// Another process holding the file, a full disk or a read-only folder say nothing about the
// file's contents; moving it aside then would throw away a good store.
bool BlamesTheFile(const Failure& failure, const std::filesystem::path& file) {
  switch (failure.code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_FULL:
    case SQLITE_READONLY:
      return false;
    case SQLITE_CANTOPEN: {
      std::error_code ignored;
      return std::filesystem::exists(file, ignored);
    }
    default:
      return true;
  }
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

// A file name as an SQLite URI, so that query parameters can be added to it.
std::string FileUri(const std::filesystem::path& file) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const unsigned char c : file.string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 0xf];
    }
  }
  return uri;
}

std::optional<Failure> OpenDatabase(const std::string& name, int flags, sqlite3** db) {
  const int code = sqlite3_open_v2(name.c_str(), db, flags, nullptr);
  if (code == SQLITE_OK) return std::nullopt;
  Failure failure = *db != nullptr ? FailureOf(*db) : Failure{code, sqlite3_errstr(code)};
  sqlite3_close_v2(*db);
  *db = nullptr;
  return failure;
}

// The checks that read only, so that a file which is not a store is moved aside exactly as it was.
std::optional<Failure> Inspect(sqlite3* db) {
  if (auto failure = CheckIntegrity(db)) return failure;
  return CheckSchema(db);
}

// Read-only: a file in WAL mode needs its -shm companion, which a folder that cannot be written cannot
// give it; opened immutable the file is read as it lies.
Opened OpenForReading(const std::filesystem::path& file) {
  Opened opened;
  for (const char* parameters : {"?mode=ro", "?immutable=1"}) {
    sqlite3* db = nullptr;
    opened.failure = OpenDatabase(FileUri(file) + parameters, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, &db);
    if (!opened.failure) {
      sqlite3_busy_timeout(db, 2000);
      opened.failure = Inspect(db);
    }
    if (!opened.failure) {
      opened.db = db;
      return opened;
    }
    sqlite3_close_v2(db);
    if ((opened.failure->code & 0xff) != SQLITE_CANTOPEN) return opened;
  }
  return opened;
}

Opened OpenForWriting(const std::filesystem::path& file) {
  Opened opened;
  opened.failure = OpenDatabase(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &opened.db);
  if (!opened.failure) opened.failure = Configure(opened.db);
  if (!opened.failure) opened.failure = EnsureSchema(opened.db);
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
  if (HasForeignHeader(file)) return Opened{nullptr, Failure{SQLITE_NOTADB, "file is not a database"}};
  if (!writable) return OpenForReading(file);
  if (HoldsData(file)) {
    Opened inspected = OpenForReading(file);
    sqlite3_close_v2(inspected.db);
    if (inspected.failure) return Opened{nullptr, inspected.failure};
  }
  return OpenForWriting(file);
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
  Opened opened = OpenChecked(file, writable);
  if (opened.failure && writable && BlamesTheFile(*opened.failure, file)) {
    const std::filesystem::path aside = AsideName(file);
    if (MoveAside(file, aside)) {
      Log::Error("Preference store " + file.string() + " is unusable (" + opened.failure->reason + "); moved it to " +
                 aside.string() + " and started a new one");
      opened = OpenChecked(file, writable);
    }
  }
  if (opened.failure) {
    Log::Error("Cannot open preference store " + file.string() + ": " + opened.failure->reason);
    return nullptr;
  }
  std::unique_ptr<SqlitePrefsStore> store(new SqlitePrefsStore(opened.db, !writable));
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

SqlitePrefsStore::SqlitePrefsStore(sqlite3* db, bool readOnly) : MemoryPrefsStore(readOnly), db_(db) {}

// Left in rollback-journal mode, the file can be read where its companions cannot be made: a
// read-only mount, a copied folder, another user's files. A store still open elsewhere stays in WAL.
SqlitePrefsStore::~SqlitePrefsStore() {
  if (!OpenedReadOnly()) {
    sqlite3_busy_timeout(db_, 0);
    Execute(db_, "PRAGMA journal_mode=DELETE");
  }
  sqlite3_close_v2(db_);
}

bool SqlitePrefsStore::Commit() {
  if (!Dirty()) return true;
  if (ReadOnly()) return false;
  if (!WriteChanges()) {
    const std::string reason = sqlite3_errmsg(db_);
    Execute(db_, "ROLLBACK");
    // Logged once per run of failures; the changes stay pending for the next commit.
    if (!lastCommitFailed_) Log::Error("Preference store commit failed: " + reason);
    lastCommitFailed_ = true;
    return false;
  }
  lastCommitFailed_ = false;
  ForgetChanges();
  return true;
}

bool SqlitePrefsStore::WriteChanges() {
  if (Execute(db_, "BEGIN IMMEDIATE")) return false;
  if (DeletedAll() && Execute(db_, "DELETE FROM prefs")) return false;
  Statement upsert(db_,
                   "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                   "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
  Statement erase(db_, "DELETE FROM prefs WHERE key = ?1");
  if (!upsert.Prepared() || !erase.Prepared()) return false;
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
  return !Execute(db_, "COMMIT");
}

}  // namespace engine
