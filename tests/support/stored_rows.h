/*
 * Reads the prefs table through SQLite directly, with no store class in between, so a test can
 * compare a file's rows before and after an action.
 */
#pragma once
// Every row of a preference store file as it lies on disk: key -> kind and value as text.
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <string>

struct StoredRow {
  std::string kind;
  std::string value;
  bool operator==(const StoredRow&) const = default;
};

inline std::map<std::string, StoredRow> ReadStoredRows(const std::filesystem::path& file) {
  std::map<std::string, StoredRow> rows;
  sqlite3* db = nullptr;
  // Read-only, so a missing file is not created and yields an empty map.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, kind, CAST(value AS TEXT) FROM prefs", -1, &select, nullptr);
    // select stays null when the prepare fails, as without a prefs table, and the map is empty.
    while (select && sqlite3_step(select) == SQLITE_ROW) {
      auto column = [select](int i) {
        const unsigned char* text = sqlite3_column_text(select, i);
        return std::string(text ? reinterpret_cast<const char*>(text) : "");
      };
      rows[column(0)] = StoredRow{column(1), column(2)};
    }
    sqlite3_finalize(select);
  }
  sqlite3_close(db);
  return rows;
}

inline void PrintTo(const StoredRow& row, std::ostream* os) { *os << row.kind << " " << row.value; }
