// Small helpers over the SQLite C interface, shared by the preference store and its backups.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sqlite {

struct Failure {
  int code;
  std::string reason;
  // The file was read and is not a store of ours, whatever a check of its pages says.
  bool foreign = false;
};

class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool Prepared() const { return prepared_; }
  sqlite3_stmt* Get() const { return stmt_; }
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int Step() { return sqlite3_step(stmt_); }
  void Reset();
  std::string Text(int column) const;

 private:
  sqlite3_stmt* stmt_ = nullptr;
  bool prepared_ = false;
};

Failure FailureOf(sqlite3* db);
std::optional<Failure> Execute(sqlite3* db, const char* sql);
// One row of text per result row of a statement with one text column.
std::optional<Failure> QueryTexts(sqlite3* db, std::string_view sql, std::vector<std::string>& rows);
// A file name as an SQLite URI, so that query parameters can be added to it.
std::string FileUri(const std::filesystem::path& file);
std::optional<Failure> OpenDatabase(const std::string& name, int flags, sqlite3** db);
// Opens a file that nobody writes (a backup, a store set aside) read-only, as it lies on disk.
std::optional<Failure> OpenUnchanging(const std::filesystem::path& file, sqlite3** db);
// The first finding of an integrity check, without the per-database heading.
std::string FirstProblem(const std::vector<std::string>& findings);
// `PRAGMA quick_check` on an open database: nullopt when it reports "ok".
std::optional<Failure> QuickCheck(sqlite3* db);
// Whether the file passes a read-only quick_check.
bool FilePassesQuickCheck(const std::filesystem::path& file);

}  // namespace engine::sqlite
