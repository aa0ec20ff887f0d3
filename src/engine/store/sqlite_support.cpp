#include "engine/store/sqlite_support.h"

#include <cctype>

namespace engine::sqlite {

Statement::Statement(sqlite3* db, std::string_view sql) {
  prepared_ = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) == SQLITE_OK;
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

void Statement::Reset() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

std::string Statement::Text(int column) const {
  // The text is fetched before its length, since this call may convert the value to UTF-8 and the
  // byte count must describe the converted form. SQL NULL becomes an empty string.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  return text == nullptr ? std::string() : std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, column)));
}

Failure FailureOf(sqlite3* db) { return {sqlite3_errcode(db), sqlite3_errmsg(db)}; }

std::optional<Failure> Execute(sqlite3* db, const char* sql) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) return FailureOf(db);
  return std::nullopt;
}

std::optional<Failure> QueryTexts(sqlite3* db, std::string_view sql, std::vector<std::string>& rows) {
  Statement statement(db, sql);
  if (!statement.Prepared()) return FailureOf(db);
  int code = 0;
  while ((code = statement.Step()) == SQLITE_ROW) rows.push_back(statement.Text(0));
  // The Failure is built before the statement's destructor finalizes it. Rows read before an error
  // stay in the caller's vector.
  if (code != SQLITE_DONE) return FailureOf(db);
  return std::nullopt;
}

std::string FileUri(const std::filesystem::path& file) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  // Unsigned bytes keep isalnum and the shift below valid from 0x80 up. A space (0x20) becomes %20
  // and '?' becomes %3F, so a name cannot start the query part.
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
  // A failed open usually still leaves a handle that holds the message, so it is read before the
  // close. The handle is null only when SQLite could not allocate one.
  Failure failure = *db != nullptr ? FailureOf(*db) : Failure{code, sqlite3_errstr(code)};
  sqlite3_close_v2(*db);
  *db = nullptr;
  return failure;
}

std::optional<Failure> OpenUnchanging(const std::filesystem::path& file, sqlite3** db) {
  return OpenDatabase(FileUri(file) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, db);
}

std::string FirstProblem(const std::vector<std::string>& findings) {
  constexpr std::string_view heading = "*** in database main ***";
  for (std::string finding : findings) {
    if (finding.rfind(heading, 0) == 0) finding.erase(0, heading.size());
    const size_t start = finding.find_first_not_of(" \n");
    if (start == std::string::npos) continue;
    // Without a further newline, find returns npos and the length exceeds what is left, so substr
    // takes the rest.
    finding = finding.substr(start, finding.find('\n', start) - start);
    return finding.size() > 160 ? finding.substr(0, 160) : finding;
  }
  return "no details";
}

std::optional<Failure> QuickCheck(sqlite3* db) {
  std::vector<std::string> result;
  if (auto failure = QueryTexts(db, "PRAGMA quick_check", result)) return failure;
  if (result.size() != 1 || result.front() != "ok") {
    return Failure{SQLITE_CORRUPT, "quick check failed: " + FirstProblem(result)};
  }
  return std::nullopt;
}

bool FilePassesQuickCheck(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  std::optional<Failure> failure = OpenUnchanging(file, &db);
  if (!failure) failure = QuickCheck(db);
  // A failed open has left db null, and closing null does nothing.
  sqlite3_close_v2(db);
  return !failure;
}

}  // namespace engine::sqlite
