// The key-value preference store. Each key holds one kind (int, float or string); a Get of
// another kind returns the default and a Set replaces the kind. Changes stay in memory until
// Commit, which the frame loop calls at the end of every frame that made any.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <variant>

#include "engine/date_time.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

using PrefValue = std::variant<int, float, std::string>;

// Why what is played cannot be kept, as far as the store knows.
enum class StoreTrouble {
  None,
  FolderReadOnly,  // the file or its folder cannot be written
  DiskFull,        // retried every kRetrySeconds of play until a commit succeeds
  CannotWrite,     // the store was read, but cannot be opened for writing
  CannotRead,      // a store file exists that could not be read: nothing may be written over it
  NewerFormat,     // written by a newer version of the game: played, never written over
};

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
  // Every key with its value, as a game is carried whole to another store.
  virtual std::map<std::string, PrefValue, std::less<>> Values() const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Writes the changes made since the last commit; does nothing when there are none.
  virtual bool Commit() = 0;
  // A commit at pause or quit, when the game may not come back: it skips any wait between retries.
  virtual bool CommitNow() { return Commit(); }
  virtual bool Dirty() const = 0;
  // A store read from where it cannot be written: every commit fails and keeps its changes pending.
  virtual bool ReadOnly() const { return false; }
  virtual StoreTrouble Trouble() const { return StoreTrouble::None; }
  // The date of the backup that took the place of a damaged store as it was opened; empty when none did.
  virtual std::string RestoredBackupDate() const { return {}; }
  // Starts copying what is committed now into a new backup, off the main thread. False when this
  // store keeps no backups or cannot make one now.
  virtual bool StartBackup() { return false; }
  // A backup started earlier is still being written: a new one can start once it is done.
  virtual bool BackupUnderWay() const { return false; }
  // The local moment of the newest backup, if any.
  virtual std::optional<DateTime> NewestBackup() const { return std::nullopt; }
  // A store of a newer format: from now on every commit fails and keeps its changes pending.
  virtual void MarkNewerFormat() = 0;
};

// Holds the values and the changes not yet committed; on its own it serves tests, and sessions
// whose store cannot be opened. Read-only, every commit fails and keeps its changes pending.
class MemoryPrefsStore : public PrefsStore {
 public:
  explicit MemoryPrefsStore(bool readOnly = false, StoreTrouble trouble = StoreTrouble::None)
      : readOnly_(readOnly), trouble_(trouble) {}
  int GetInt(std::string_view key, int def) const override;
  float GetFloat(std::string_view key, float def) const override;
  std::string GetString(std::string_view key, std::string def) const override;
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  std::map<std::string, PrefValue, std::less<>> Values() const override { return values_; }
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  bool Commit() override;
  bool Dirty() const override;
  bool ReadOnly() const override { return readOnly_ || newerFormat_; }
  StoreTrouble Trouble() const override;
  void MarkNewerFormat() override { newerFormat_ = true; }

 protected:
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
  void SetTrouble(StoreTrouble trouble) { trouble_ = trouble; }
  const PrefValue* Find(std::string_view key) const;
  // Keys set or deleted since the last commit (after the DeleteAll, if any).
  const std::set<std::string, std::less<>>& ChangedKeys() const { return changedKeys_; }
  bool DeletedAll() const { return deletedAll_; }
  void ForgetChanges();
  void LoadValue(std::string key, PrefValue value);  // a stored value; not a change
  // Opened where it cannot be written, as against a newer format found afterwards.
  bool OpenedReadOnly() const { return readOnly_; }

 private:
  void Put(std::string_view key, PrefValue value);

  std::map<std::string, PrefValue, std::less<>> values_;
  std::set<std::string, std::less<>> changedKeys_;
  bool deletedAll_ = false;
  bool readOnly_;
  StoreTrouble trouble_;
  bool newerFormat_ = false;
};

// Table prefs(key TEXT PRIMARY KEY, kind TEXT, value) with kind 'int', 'float' or 'string',
// in WAL mode while open and in rollback-journal mode once closed; every commit is one transaction.
class SqlitePrefsStore : public MemoryPrefsStore {
 public:
  static constexpr std::string_view FileName = "prefs.sqlite3";

  static constexpr double kRetrySeconds = 30;
  // Below this much free space an I/O error is taken for a full disk.
  static constexpr uintmax_t kNearlyFull = 1 << 20;

  // Loads every row. Only a file that SQLite finds is not a database or is corrupt, and that a
  // read-only quick check confirms, or a database that is not a store, is moved aside untouched
  // (never deleted); the newest good backup takes its place, else a fresh store is made. Where the
  // file cannot be opened for writing (a read-only folder, a full disk, a lock), it is read as it
  // is and opened read-only. nullptr, with a log line, only when no store can be opened at all.
  static std::unique_ptr<SqlitePrefsStore> Open(const std::filesystem::path& file);
  // Whether a store at `file` could be written: its folder and, when it exists, the file itself.
  static bool CanWrite(const std::filesystem::path& file);

  ~SqlitePrefsStore() override;
  SqlitePrefsStore(const SqlitePrefsStore&) = delete;
  SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

  bool Commit() override;
  bool CommitNow() override;
  std::string RestoredBackupDate() const override { return restoredBackup_; }
  bool StartBackup() override;
  bool BackupUnderWay() const override { return backup_.joinable() && !backupDone_; }
  std::optional<DateTime> NewestBackup() const override;
  // Until the backup started last has been written.
  void WaitForBackup();

 private:
  SqlitePrefsStore(std::filesystem::path file, sqlite3* db, bool readOnly, StoreTrouble trouble);
  bool WriteChanges();
  void ForgetWriteStatements();
  void NoteFailedCommit(int code, const std::string& reason);
  // A full disk is tried again after kRetrySeconds of play; a store read only for it is reopened.
  bool ReadyToRetry();

  std::filesystem::path file_;
  sqlite3* db_;
  // Prepared at the first commit and kept: a frame that saves does not parse its SQL again.
  struct WriteStatements;
  std::unique_ptr<WriteStatements> writes_;
  bool lastCommitFailed_ = false;
  double lastAttempt_ = 0;
  std::string restoredBackup_;
  std::thread backup_;
  std::atomic<bool> backupDone_ = true;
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
  static bool Save();  // commits now, at pause and quit, without the full disk's wait
  // A copy of the committed store, as an import that replaces stored values takes first.
  static bool StartBackup();

  // Not owned. nullptr (the start state) selects a built-in in-memory store.
  static void Use(PrefsStore* store);
  static PrefsStore* Current();
  static void CommitIfDirty();
};

}  // namespace engine
