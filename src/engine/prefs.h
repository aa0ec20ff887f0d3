// The key-value preference store. Each key holds one kind (int, float or string); a Get of
// another kind returns the default and a Set replaces the kind. Changes stay in memory until
// Commit, which the frame loop calls at the end of every frame that made any.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

using PrefValue = std::variant<int, float, std::string>;

class PrefsStore {
 public:
  virtual ~PrefsStore() = default;

  virtual int GetInt(std::string_view key, int def) const = 0;
  virtual float GetFloat(std::string_view key, float def) const = 0;
  virtual std::string GetString(std::string_view key, std::string def) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Writes the changes made since the last commit; does nothing when there are none.
  virtual bool Commit() = 0;
  virtual bool Dirty() const = 0;
  // A store read from where it cannot be written: every commit fails and keeps its changes pending.
  virtual bool ReadOnly() const { return false; }
  // From now on every commit fails and keeps its changes pending, as for a store opened read-only.
  virtual void MarkReadOnly() = 0;
};

// Holds the values and the changes not yet committed; on its own it serves tests, and sessions
// whose store cannot be opened. Read-only, every commit fails and keeps its changes pending.
class MemoryPrefsStore : public PrefsStore {
 public:
  explicit MemoryPrefsStore(bool readOnly = false) : readOnly_(readOnly) {}
  int GetInt(std::string_view key, int def) const override;
  float GetFloat(std::string_view key, float def) const override;
  std::string GetString(std::string_view key, std::string def) const override;
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  bool Commit() override;
  bool Dirty() const override;
  bool ReadOnly() const override { return readOnly_ || markedReadOnly_; }
  void MarkReadOnly() override { markedReadOnly_ = true; }

 protected:
  const PrefValue* Find(std::string_view key) const;
  // Keys set or deleted since the last commit (after the DeleteAll, if any).
  const std::set<std::string, std::less<>>& ChangedKeys() const { return changedKeys_; }
  bool DeletedAll() const { return deletedAll_; }
  void ForgetChanges();
  void LoadValue(std::string key, PrefValue value);  // a stored value; not a change
  // Opened where it cannot be written, as against marked read-only afterwards.
  bool OpenedReadOnly() const { return readOnly_; }

 private:
  void Put(std::string_view key, PrefValue value);

  std::map<std::string, PrefValue, std::less<>> values_;
  std::set<std::string, std::less<>> changedKeys_;
  bool deletedAll_ = false;
  bool readOnly_;
  bool markedReadOnly_ = false;
};

// Table prefs(key TEXT PRIMARY KEY, kind TEXT, value) with kind 'int', 'float' or 'string',
// in WAL mode while open and in rollback-journal mode once closed; every commit is one transaction.
class SqlitePrefsStore : public MemoryPrefsStore {
 public:
  static constexpr std::string_view FileName = "prefs.sqlite3";

  // Loads every row. A file that is not a usable store is moved aside untouched (never deleted)
  // and a fresh one is made. Where the file or its folder cannot be written, the store is read as
  // it is and opened read-only. nullptr, with a log line, only when no store can be opened at all
  // (for example another process holds the lock, or a read-only folder holds no usable store).
  static std::unique_ptr<SqlitePrefsStore> Open(const std::filesystem::path& file);
  // Whether a store at `file` could be written: its folder and, when it exists, the file itself.
  static bool CanWrite(const std::filesystem::path& file);

  ~SqlitePrefsStore() override;
  SqlitePrefsStore(const SqlitePrefsStore&) = delete;
  SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

  bool Commit() override;

 private:
  SqlitePrefsStore(sqlite3* db, bool readOnly);
  bool WriteChanges();

  sqlite3* db_;
  bool lastCommitFailed_ = false;
};

// Static access to the current store, as the game reads and writes its keys.
class Prefs {
 public:
  static int GetInt(std::string_view key, int def = 0);
  static float GetFloat(std::string_view key, float def = 0);
  static std::string GetString(std::string_view key, std::string def = "");
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static bool Save();  // commits now

  // Not owned. nullptr (the start state) selects a built-in in-memory store.
  static void Use(PrefsStore* store);
  static PrefsStore* Current();
  static void CommitIfDirty();
};

}  // namespace engine
