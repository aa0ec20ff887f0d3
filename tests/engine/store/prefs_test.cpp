/*
 * Exercises a key-value preference store held in memory, reached through a static facade, and kept
 * in an SQLite file. The SQLite tests mostly commit through one store, destroy it and open the
 * same file again, so what they read back has been through the disk. Others prepare the file with
 * raw SQL or raw bytes first and check whether it is used or moved aside. Two fork a child that
 * kills itself after a commit, which leaves the write-ahead log behind as a crash would.
 */
#include "engine/store/prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <fstream>
#include <functional>

#include "engine/log.h"
#include "support/temp_dir.h"
#include "support/without_write_access.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(MemoryPrefsStoreTest, EachKeyHoldsOneKindAndOtherKindsReadAsDefault) {
  MemoryPrefsStore store;
  store.SetInt("Coins", 5);
  EXPECT_EQ(store.GetInt("Coins", -1), 5);
  EXPECT_EQ(store.GetFloat("Coins", -1.5f), -1.5f);
  EXPECT_EQ(store.GetString("Coins", "none"), "none");

  // A key has one slot, not one per kind: the float replaces the int 5, so the int read below
  // falls back to its default -1.
  store.SetFloat("Coins", 2.25f);
  EXPECT_EQ(store.GetInt("Coins", -1), -1);
  EXPECT_EQ(store.GetFloat("Coins", 0), 2.25f);

  store.SetString("Coins", "many");
  EXPECT_EQ(store.GetFloat("Coins", 0), 0);
  EXPECT_EQ(store.GetString("Coins", ""), "many");
  EXPECT_TRUE(store.HasKey("Coins"));
  // Keys are compared with case, so "coins" is a different key from "Coins".
  EXPECT_FALSE(store.HasKey("coins"));
  EXPECT_EQ(store.GetInt("Missing", 7), 7);
}

TEST(MemoryPrefsStoreTest, DeleteKeyAndDeleteAllRemoveValues) {
  MemoryPrefsStore store;
  store.SetInt("A", 1);
  store.SetString("B", "b");
  store.DeleteKey("A");
  EXPECT_FALSE(store.HasKey("A"));
  EXPECT_TRUE(store.HasKey("B"));
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("B"));
  EXPECT_EQ(store.GetString("B", "gone"), "gone");
}

TEST(MemoryPrefsStoreTest, DirtyOnlyAfterARealChangeUntilCommit) {
  MemoryPrefsStore store;
  EXPECT_FALSE(store.Dirty());
  store.SetInt("A", 1);
  EXPECT_TRUE(store.Dirty());
  EXPECT_TRUE(store.Commit());
  EXPECT_FALSE(store.Dirty());

  store.SetInt("A", 1);
  store.DeleteKey("Missing");
  EXPECT_FALSE(store.Dirty()) << "same value again and deleting nothing change nothing";

  // The int 1 and the float 1 are numerically equal, so the store must compare kinds as well as
  // values to notice this change.
  store.SetFloat("A", 1);
  EXPECT_TRUE(store.Dirty()) << "a new kind is a change";
  store.Commit();
  // "A" still holds the float here, so there is something to remove; the commit just before
  // cleared the flag, so the check below sees the effect of DeleteAll alone.
  store.DeleteAll();
  EXPECT_TRUE(store.Dirty());
}

TEST(PrefsTest, FacadeForwardsToTheChosenStore) {
  MemoryPrefsStore store;
  // The facade is given the address of a local, so it has to be pointed elsewhere before this test
  // returns.
  Prefs::Use(&store);
  EXPECT_EQ(Prefs::Current(), &store);
  Prefs::SetInt("TotalGold", 3);
  Prefs::SetFloat("Volume", 0.5f);
  Prefs::SetString("QuitTime", "123");
  // Read from the store directly, not through the facade, to show that the value landed in this
  // very object.
  EXPECT_EQ(store.GetInt("TotalGold", 0), 3);
  EXPECT_EQ(Prefs::GetFloat("Volume"), 0.5f);
  EXPECT_EQ(Prefs::GetString("QuitTime"), "123");
  EXPECT_EQ(Prefs::GetInt("Absent"), 0);
  EXPECT_EQ(Prefs::GetString("Absent"), "");
  EXPECT_TRUE(Prefs::HasKey("Volume"));
  EXPECT_TRUE(store.Dirty());
  Prefs::CommitIfDirty();
  EXPECT_FALSE(store.Dirty());
  Prefs::DeleteKey("Volume");
  EXPECT_FALSE(store.HasKey("Volume"));
  // Deleting "Volume" made the store dirty again, so Save has a real change to commit.
  EXPECT_TRUE(Prefs::Save());
  EXPECT_FALSE(store.Dirty());
  Prefs::DeleteAll();
  EXPECT_FALSE(store.HasKey("TotalGold"));

  // Null does not leave the facade without a store: Current() then gives some other, non-null one.
  Prefs::Use(nullptr);
  EXPECT_NE(Prefs::Current(), &store);
  EXPECT_NE(Prefs::Current(), nullptr);
}

// Gives each test its own temporary folder and a store path in it. Nothing exists at that path
// until a test opens a store or writes the file itself. Standard error output is off during the
// tests because many provoke log lines on purpose; those that care about the lines read them
// through LogCapture.
class SqlitePrefsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetStderr(false);
    file_ = folder_ / SqlitePrefsStore::FileName;
  }
  void TearDown() override { Log::SetStderr(true); }

  // ASSERT macros need a function that returns void, so a null store is reported here without
  // ending the test. Tests that are about opening trouble assert on the result again.
  std::unique_ptr<SqlitePrefsStore> Open() {
    auto store = SqlitePrefsStore::Open(file_);
    EXPECT_NE(store, nullptr);
    return store;
  }

  // Works on the file through its own connection, past the store class, and creates the file if it
  // is absent. The ASSERT leaves just this helper, not the calling test.
  void RunSql(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(code, SQLITE_OK) << (error != nullptr ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
  }

  // "kind|type" of a stored row as the sqlite3 shell would show it.
  std::string StoredKindAndType(const std::string& key) {
    sqlite3* db = nullptr;
    sqlite3_open(file_.c_str(), &db);
    sqlite3_stmt* stmt = nullptr;
    // typeof gives the storage class SQLite really used for the value, independent of what the
    // kind column claims. An int row yields "int|integer"; a missing key yields an empty result.
    sqlite3_prepare_v2(db, "SELECT kind || '|' || typeof(value) FROM prefs WHERE key = ?1", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    std::string result;
    // The text belongs to the statement and is gone after finalize, so it is copied into result
    // first.
    if (sqlite3_step(stmt) == SQLITE_ROW) result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return result;
  }

  enum class JournalMode { Rollback = 1, Wal = 2 };
  // The file format's read and write version bytes: 2 in WAL mode, 1 with a rollback journal.
  JournalMode JournalModeInHeader() const {
    const std::string bytes = FileBytes(file_);
    // Bytes 18 and 19 are read, so at least 20 bytes are needed. A missing or shorter file also
    // counts as Rollback, so that answer means something just for a file known to hold a database.
    return bytes.size() > 19 && bytes[18] == 2 && bytes[19] == 2 ? JournalMode::Wal : JournalMode::Rollback;
  }
  // A file that cannot be opened reads as an empty string, with no error.
  static std::string FileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // A log moved along with its database counts as a second entry. Directory order is unspecified,
  // hence the sort; it also puts a database directly before its own "-wal" file, since a prefix
  // sorts before the longer name.
  std::vector<fs::path> AsideFiles() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("prefs.sqlite3.corrupt-", 0) == 0) found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
  }

  // Must stay declared before folder_, whose initializer asks it for the path.
  TempDir dir_;
  const fs::path folder_ = dir_.path();
  fs::path file_;
};

TEST_F(SqlitePrefsStoreTest, ValuesOfEveryKindSurviveReopening) {
  {
    auto store = Open();
    store->SetInt("TotalGold", INT_MIN);
    store->SetInt("TotalStars", 42);
    // 0.1f has no exact binary form. It still compares equal after reopening because widening a
    // float to SQLite's 8-byte real and narrowing it back loses nothing.
    store->SetFloat("Volume", 0.1f);
    // The smallest normal float magnitude, where a detour through short decimal text would show.
    store->SetFloat("Tiny", -1.17549435e-38f);
    // Looks like a number but was set as a string, so it must come back character for character.
    store->SetString("QuitTime", "-8584412345678901234");
    store->SetString("Name", "O'Brien \"x\" \xc3\xa9");
    store->SetString("Empty", "");
    EXPECT_TRUE(store->Commit());
    EXPECT_FALSE(store->Dirty());
  }
  auto store = Open();
  EXPECT_EQ(store->GetInt("TotalGold", 0), INT_MIN);
  EXPECT_EQ(store->GetInt("TotalStars", 0), 42);
  EXPECT_EQ(store->GetFloat("Volume", 0), 0.1f);
  EXPECT_EQ(store->GetFloat("Tiny", 0), -1.17549435e-38f);
  EXPECT_EQ(store->GetString("QuitTime", ""), "-8584412345678901234");
  EXPECT_EQ(store->GetString("Name", ""), "O'Brien \"x\" \xc3\xa9");
  EXPECT_TRUE(store->HasKey("Empty"));
  // Loading the rows must not count as changing them.
  EXPECT_FALSE(store->Dirty());
}

TEST_F(SqlitePrefsStoreTest, RowsAreReadableWithPlainSqlTypes) {
  {
    auto store = Open();
    store->SetInt("I", 1);
    store->SetFloat("F", 1.5f);
    store->SetString("S", "s");
    store->Commit();
  }
  EXPECT_EQ(StoredKindAndType("I"), "int|integer");
  EXPECT_EQ(StoredKindAndType("F"), "float|real");
  EXPECT_EQ(StoredKindAndType("S"), "string|text");
}

TEST_F(SqlitePrefsStoreTest, UsesWriteAheadLoggingWhileOpenAndARollbackJournalOnceClosed) {
  auto store = Open();
  store->SetInt("TotalGold", 3);
  ASSERT_TRUE(store->Commit());
  EXPECT_EQ(JournalModeInHeader(), JournalMode::Wal);
  // Destroying the store closes the connection, and that is the step that merges the log and
  // switches the header back.
  store.reset();
  EXPECT_EQ(JournalModeInHeader(), JournalMode::Rollback) << "readable where no -shm file can be made";
  EXPECT_FALSE(fs::exists(file_.string() + "-wal"));
  EXPECT_EQ(Open()->GetInt("TotalGold", 0), 3);
}

TEST_F(SqlitePrefsStoreTest, AStoreInAFolderThatCannotBeWrittenIsReadAsItIs) {
  {
    auto store = Open();
    store->SetInt("TotalGold", 5);
    ASSERT_TRUE(store->Commit());
  }
  // A later run commits more and is killed: its log stays beside the file, without the -shm file.
  const pid_t killed = fork();
  if (killed == 0) {
    auto store = SqlitePrefsStore::Open(file_);
    store->SetInt("TotalGold", 7);
    // A failed commit ends in a normal exit, which the WIFSIGNALED check in the parent tells apart
    // from the intended kill.
    if (!store->Commit()) _exit(1);
    raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(killed, &status, 0), killed);
  ASSERT_TRUE(WIFSIGNALED(status));
  // SQLite normally makes this file anew when it opens a store with a log. In a folder without
  // write access it can't, which is the situation wanted here.
  fs::remove(file_.string() + "-shm");

  struct Case {
    const char* name;
    bool killedRunLeftItsLog;
    int gold;
  };
  // The order matters. The main file holds 5 from the first run, while the killed run's 7 is still
  // in the log, so a reader of the main file alone sees 5. The second case merges that log first
  // and then expects 7.
  for (const Case c : {Case{"left by a killed run", true, 5}, Case{"closed cleanly", false, 7}}) {
    SCOPED_TRACE(c.name);
    if (!c.killedRunLeftItsLog) {
      Open();  // a clean close merges the log
      ASSERT_FALSE(fs::exists(file_.string() + "-wal"));
    }
    const std::string before = FileBytes(file_);
    // Read and enter rights without write: the files can still be opened, but no companion file
    // can be created in the folder.
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const int result = RunWithoutWriteAccess([&] {
      auto store = SqlitePrefsStore::Open(file_);
      if (!store) return 1;
      if (!store->ReadOnly()) return 2;
      if (store->GetInt("TotalGold", 0) != c.gold) return 3;
      // Setting a value on a read-only store is allowed; it is the commit after it that has to
      // report failure.
      store->SetInt("TotalGold", 9);
      if (store->Commit()) return 4;
      return 0;
    });
    // The second case opens the store for writing, so the owner's rights have to be back before
    // the loop goes round.
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(result, 0) << "1: not opened, 2: not read-only, 3: wrong value, 4: a commit claimed success";
    EXPECT_EQ(FileBytes(file_), before);
    EXPECT_TRUE(AsideFiles().empty());
  }
}

// A database of another program is looked at read-only and moved aside byte for byte.
TEST_F(SqlitePrefsStoreTest, AForeignDatabaseIsMovedAsideUntouched) {
  RunSql("CREATE TABLE scores(name TEXT, points INT); INSERT INTO scores VALUES('ann', 12);");
  const std::string before = FileBytes(file_);
  // A switch to WAL mode would rewrite the two version bytes. Starting from rollback mode makes
  // sure the byte comparison below would catch it.
  ASSERT_EQ(JournalModeInHeader(), JournalMode::Rollback);
  auto store = Open();
  ASSERT_NE(store, nullptr);
  ASSERT_EQ(AsideFiles().size(), 1u);
  EXPECT_EQ(FileBytes(AsideFiles()[0]), before);
}

TEST_F(SqlitePrefsStoreTest, KindChangesDeletionsAndDeleteAllArePersisted) {
  {
    auto store = Open();
    store->SetInt("A", 1);
    store->SetInt("B", 2);
    store->SetInt("C", 3);
    store->Commit();
    store->SetString("A", "text now");
    store->DeleteKey("B");
    store->Commit();
  }
  {
    auto store = Open();
    EXPECT_EQ(store->GetInt("A", -1), -1);
    EXPECT_EQ(store->GetString("A", ""), "text now");
    EXPECT_FALSE(store->HasKey("B"));
    EXPECT_EQ(store->GetInt("C", 0), 3);
    // The deletion and the new "D" go out in one commit, so the deletion must take effect first or
    // "D" would vanish with the rest.
    store->DeleteAll();
    store->SetInt("D", 4);
    store->Commit();
  }
  auto store = Open();
  EXPECT_FALSE(store->HasKey("A"));
  EXPECT_FALSE(store->HasKey("C"));
  EXPECT_EQ(store->GetInt("D", 0), 4);
}

TEST_F(SqlitePrefsStoreTest, UncommittedChangesAreNotWritten) {
  {
    auto store = Open();
    store->SetInt("Kept", 1);
    store->Commit();
    // Neither this value nor the deletion after it is committed; destroying the store must drop
    // both instead of saving them.
    store->SetInt("Lost", 2);
    store->DeleteKey("Kept");
  }
  auto store = Open();
  EXPECT_TRUE(store->HasKey("Kept"));
  EXPECT_FALSE(store->HasKey("Lost"));
}

TEST_F(SqlitePrefsStoreTest, GarbageFileIsMovedAsideWithItsLogAndReplaced) {
  const std::string garbage(3000, '\x5a');
  std::ofstream(file_, std::ios::binary) << garbage;
  // A log is tied to its database by name. Left behind, it would sit beside the new store as if it
  // were that store's own.
  std::ofstream(file_.string() + "-wal", std::ios::binary) << "stale log";
  LogCapture capture;
  auto store = Open();
  ASSERT_NE(store, nullptr);

  const std::vector<fs::path> aside = AsideFiles();
  ASSERT_EQ(aside.size(), 2u);
  // The sorted list puts the database first and its log second, under the same new name plus
  // "-wal".
  const fs::path moved = aside[0];
  EXPECT_EQ(aside[1], fs::path(moved.string() + "-wal"));
  std::ifstream in(moved, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage) << "the old file is kept, not deleted";
  EXPECT_EQ(capture.Lines(), std::vector<std::string>{"Preference store " + file_.string() +
                                                      " is unusable (file is not a database); moved it to " +
                                                      moved.string() + " and started a new one"});

  store->SetInt("Fresh", 1);
  EXPECT_TRUE(store->Commit());
  store.reset();
  EXPECT_EQ(Open()->GetInt("Fresh", 0), 1);
}

TEST_F(SqlitePrefsStoreTest, DatabaseWithoutThePrefsTableIsMovedAside) {
  RunSql("CREATE TABLE other(x)");
  LogCapture capture;
  auto store = Open();
  ASSERT_NE(store, nullptr);
  ASSERT_EQ(AsideFiles().size(), 1u);
  EXPECT_EQ(capture.Lines(), std::vector<std::string>{"Preference store " + file_.string() +
                                                      " is unusable (no prefs table); moved it to " +
                                                      AsideFiles()[0].string() + " and started a new one"});
}

TEST_F(SqlitePrefsStoreTest, PrefsTableWithOtherColumnsIsMovedAside) {
  // The table has the right name, but its columns are not the key, kind and value that a store's
  // own table has.
  RunSql("CREATE TABLE prefs(name TEXT, data)");
  LogCapture capture;
  auto store = Open();
  ASSERT_NE(store, nullptr);
  ASSERT_EQ(AsideFiles().size(), 1u);
  EXPECT_EQ(capture.Count("Preference store " + file_.string() +
                          " is unusable (unexpected prefs table columns); moved it to " + AsideFiles()[0].string() +
                          " and started a new one"),
            1u);
}

TEST_F(SqlitePrefsStoreTest, DamagedPagesAreMovedAside) {
  {
    auto store = Open();
    // About 3000 rows of 40 characters and more come to well over 120000 bytes, so the table
    // spreads over many pages and the damage below hits one in use.
    for (int i = 0; i < 3000; ++i) store->SetString("Key" + std::to_string(i), std::string(40, 'v'));
    store->Commit();
  }
  ASSERT_FALSE(fs::exists(file_.string() + "-wal")) << "closing checkpoints the log into the file";
  {
    // Opened for reading as well as writing, because a plain output stream would truncate the
    // file.
    std::fstream out(file_, std::ios::binary | std::ios::in | std::ios::out);
    // Offset 12296, which is 8 bytes into the fourth page at SQLite's default page size of 4096.
    // The header page stays whole, so the file still looks like a database at first sight.
    out.seekp(3 * 4096 + 8);
    out << std::string(2000, '\xff');
  }
  LogCapture capture;
  auto store = Open();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(AsideFiles().size(), 1u);
  ASSERT_EQ(capture.Lines().size(), 1u);
  // The reason in the brackets depends on how SQLite meets the damage, so just the start of the
  // line is compared.
  EXPECT_EQ(capture.Lines()[0].rfind("Preference store " + file_.string() + " is unusable (", 0), 0u);
  EXPECT_FALSE(store->HasKey("Key0")) << capture.Lines()[0];
}

TEST_F(SqlitePrefsStoreTest, RowsOfUnknownKindOrMismatchedValueAreSkippedWithALogLine) {
  // The value column has no declared type, so SQLite keeps each value as inserted and 'many' stays
  // text in an int row. 4294967296 is 2^32, one that would wrap to 0 if cut to 32 bits. The
  // integer 2 in a float row is acceptable, but the 7 in a string row is not.
  RunSql(
      "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT, value);"
      "INSERT INTO prefs VALUES('Good', 'int', 5), ('Flag', 'bool', 1), ('Count', 'int', 'many'),"
      "('Big', 'int', 4294967296), ('Ratio', 'float', 2), ('Label', 'string', 7);");
  LogCapture capture;
  auto store = Open();
  ASSERT_NE(store, nullptr);
  // Bad rows cost just themselves; the file as a whole is still taken as a usable store.
  EXPECT_TRUE(AsideFiles().empty());
  EXPECT_EQ(store->GetInt("Good", 0), 5);
  EXPECT_EQ(store->GetFloat("Ratio", 0), 2.0f);
  for (const char* key : {"Flag", "Count", "Big", "Label"}) EXPECT_FALSE(store->HasKey(key)) << key;
  EXPECT_EQ(capture.Count("Preference store: skipped key \"Flag\" of unknown kind \"bool\""), 1u);
  EXPECT_EQ(capture.Count("Preference store: skipped key \"Count\" whose value does not fit kind \"int\""), 1u);
  EXPECT_EQ(capture.Count("Preference store: skipped key \"Big\" whose value does not fit kind \"int\""), 1u);
  EXPECT_EQ(capture.Count("Preference store: skipped key \"Label\" whose value does not fit kind \"string\""), 1u);
  // Four lines for four bad rows, so "Good" and "Ratio" were loaded without a word.
  EXPECT_EQ(capture.Lines().size(), 4u);
}

TEST_F(SqlitePrefsStoreTest, CommittedKeysSurviveAnImmediateKill) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto store = SqlitePrefsStore::Open(file_);
    // The child leaves through _exit, which skips the fixture's teardown and destructors. The code
    // tells the parent what went wrong: 1 for opening, 2 for the commit, 3 if the kill did not end
    // it.
    if (store == nullptr) _exit(1);
    store->SetInt("TotalGold", 77);
    store->SetString("QuitTime", "5249581230000000000");
    store->SetFloat("Volume", 0.75f);
    if (!store->Commit()) _exit(2);
    raise(SIGKILL);
    _exit(3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), SIGKILL);
  // With the log still there, the values read below must have been recovered from it, not from a
  // clean close.
  EXPECT_TRUE(fs::exists(file_.string() + "-wal")) << "the kill left the log unmerged";

  auto store = Open();
  EXPECT_EQ(store->GetInt("TotalGold", 0), 77);
  EXPECT_EQ(store->GetString("QuitTime", ""), "5249581230000000000");
  EXPECT_EQ(store->GetFloat("Volume", 0), 0.75f);
}

TEST_F(SqlitePrefsStoreTest, PrefsFacadeSavesThroughTheSqliteStore) {
  {
    auto store = Open();
    Prefs::Use(store.get());
    Prefs::SetInt("TutorialStep", 3);
    EXPECT_TRUE(Prefs::Save());
    // Detached before the store is destroyed at the end of this block, since the facade was given
    // a bare pointer.
    Prefs::Use(nullptr);
  }
  EXPECT_EQ(Open()->GetInt("TutorialStep", 0), 3);
}

}  // namespace
}  // namespace engine
