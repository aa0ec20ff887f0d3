// A store that cannot be written now (a full or failing disk, a lock) is never taken for a damaged
// one: it is read as it is, and a full disk is tried again until a commit succeeds.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>

#include "engine/log.h"
#include "engine/store/prefs.h"
#include "engine/time.h"
#include "support/failing_vfs.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Starts each test from a good, closed store that holds "1234" and 2, written before any fault is
// switched on. The play clock is global, so it is reset on both sides to keep one test's seconds
// out of the next.
class StoreTroubleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetStderr(false);
    Time::Reset();
    auto store = SqlitePrefsStore::Open(file_);
    store->SetString("TotalCoins", "1234");
    store->SetInt("AllMinionsCount", 2);
    ASSERT_TRUE(store->Commit());
  }
  void TearDown() override {
    Time::Reset();
    Log::SetStderr(true);
  }

  // Nothing but the store and its companions, which come and go with its journal.
  bool NothingMovedAside() const {
    // Matches the marker anywhere in a name, so a log moved aside is found as well as a database.
    for (const auto& entry : fs::directory_iterator(dir_.path()))
      if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return false;
    return true;
  }

  // Advances the play clock in a single frame. The retry wait is measured on this clock, so tests
  // cross 30 seconds without sleeping.
  static void PlaySeconds(double seconds) { Time::BeginFrame(seconds); }

  TempDir dir_;
  const fs::path file_ = dir_.path() / SqlitePrefsStore::FileName;
};

TEST_F(StoreTroubleTest, AFailingDiskAtOpenIsNeverTakenForDamageAndTheStoreIsReadAsItIs) {
  struct Case {
    const char* name;
    int code;
    StoreTrouble trouble;
  };
  // A full disk is the one code here with its own trouble value, the one whose retries are tested
  // further down; the other four are all reported as CannotWrite.
  const Case cases[] = {
      {"disk full", SQLITE_FULL, StoreTrouble::DiskFull},
      {"I/O error", SQLITE_IOERR_WRITE, StoreTrouble::CannotWrite},
      {"cannot open", SQLITE_CANTOPEN, StoreTrouble::CannotWrite},
      {"busy", SQLITE_BUSY, StoreTrouble::CannotWrite},
      {"locked", SQLITE_LOCKED, StoreTrouble::CannotWrite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string before = FileBytes(file_);
    FailingVfs vfs;
    // Set before opening, so the store meets the fault during Open itself and has to fall back to
    // reading.
    vfs.FailWrites(c.code);
    LogCapture log;
    auto store = SqlitePrefsStore::Open(file_);
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->ReadOnly());
    EXPECT_EQ(store->Trouble(), c.trouble);
    EXPECT_EQ(store->GetString("TotalCoins", ""), "1234");
    EXPECT_EQ(store->GetInt("AllMinionsCount", 0), 2);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].rfind("Preference store " + file_.string() + " cannot be opened for writing (", 0), 0u)
        << log.Lines()[0];
    // Closed before the comparison, so the unchanged bytes speak for closing as well as for
    // opening and reading.
    store.reset();
    EXPECT_TRUE(NothingMovedAside());
    EXPECT_EQ(FileBytes(file_), before);
  }
}

TEST_F(StoreTroubleTest, AStoreThatCannotBeReadIsNeitherMovedAsideNorOpened) {
  const std::string before = FileBytes(file_);
  {
    FailingVfs vfs;
    // Unlike a write fault, this leaves no content to show, so Open gives null. The file may still
    // be good, so it has to stay where it is.
    vfs.FailReads(SQLITE_IOERR_READ);
    LogCapture log;
    EXPECT_EQ(SqlitePrefsStore::Open(file_), nullptr);
    EXPECT_EQ(log.Count("Cannot open preference store " + file_.string() + ": disk I/O error"), 1u);
  }
  EXPECT_TRUE(NothingMovedAside());
  EXPECT_EQ(FileBytes(file_), before);
}

TEST_F(StoreTroubleTest, ACommitOnAFullDiskKeepsTheLastGoodStoreAndIsRetriedEveryThirtySecondsOfPlay) {
  FailingVfs vfs;
  auto store = SqlitePrefsStore::Open(file_);
  ASSERT_EQ(store->Trouble(), StoreTrouble::None);
  // Opening went well and the disk fills up afterwards, so the store keeps its writable state and
  // just the commit fails.
  vfs.FailWrites(SQLITE_FULL);
  LogCapture log;
  store->SetString("TotalCoins", "5678");
  EXPECT_FALSE(store->Commit());
  EXPECT_EQ(store->Trouble(), StoreTrouble::DiskFull);
  EXPECT_FALSE(store->ReadOnly());
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"Preference store commit failed: database or disk is full"});

  // The count of refused writes shows whether a commit reached the disk at all, which its result
  // can't: a skipped try and a failed one both return false.
  const int refused = vfs.WritesRefused();
  PlaySeconds(29);
  EXPECT_FALSE(store->Commit());
  EXPECT_EQ(vfs.WritesRefused(), refused) << "not tried again before 30 s of play";
  // 29 + 1 makes 30 seconds since the first failure, so this commit is a real try. Its failure
  // starts a new wait of 30 seconds.
  PlaySeconds(1);
  EXPECT_FALSE(store->Commit());
  EXPECT_GT(vfs.WritesRefused(), refused) << "tried again at 30 s";
  EXPECT_EQ(store->Trouble(), StoreTrouble::DiskFull);

  // Code 0 switches the fault off.
  vfs.FailWrites(0);
  EXPECT_FALSE(store->Commit()) << "space came back, but the next try is 30 s away";
  PlaySeconds(30);
  EXPECT_TRUE(store->Commit());
  EXPECT_EQ(store->Trouble(), StoreTrouble::None);
  EXPECT_EQ(log.Count("Preference store " + file_.string() + " is saved again"), 1u);
  // One line for the first failure and one for the recovery; the failed retry at 30 seconds added
  // none.
  EXPECT_EQ(log.Lines().size(), 2u);
  store.reset();
  EXPECT_EQ(SqlitePrefsStore::Open(file_)->GetString("TotalCoins", ""), "5678");
}

TEST_F(StoreTroubleTest, ACommitAtPauseOrQuitTriesAtOnceWithoutTheWait) {
  FailingVfs vfs;
  auto store = SqlitePrefsStore::Open(file_);
  vfs.FailWrites(SQLITE_FULL);
  store->SetString("TotalCoins", "5678");
  ASSERT_FALSE(store->Commit());
  const int refused = vfs.WritesRefused();
  PlaySeconds(5);
  EXPECT_FALSE(store->CommitNow());
  EXPECT_GT(vfs.WritesRefused(), refused) << "tried at once, 25 s before the next retry";

  vfs.FailWrites(0);
  // Just 5 seconds after the failed CommitNow, so that failure does not hold back the next one
  // either.
  PlaySeconds(5);
  EXPECT_TRUE(store->CommitNow()) << "the space that came back within the wait is used";
  EXPECT_EQ(store->Trouble(), StoreTrouble::None);
  store.reset();
  EXPECT_EQ(SqlitePrefsStore::Open(file_)->GetString("TotalCoins", ""), "5678");
}

TEST_F(StoreTroubleTest, TheLastGoodStoreStaysOnDiskWhileCommitsFail) {
  FailingVfs vfs;
  auto store = SqlitePrefsStore::Open(file_);
  vfs.FailWrites(SQLITE_FULL);
  store->SetString("TotalCoins", "5678");
  ASSERT_FALSE(store->Commit());
  // With the fault off, what the second connection sees is the state of the store, not an effect
  // of the simulated disk.
  vfs.FailWrites(0);
  // Reads through a separate connection while the store is still open. The store object itself
  // holds "5678" by now, and the old "1234" here shows that no part of the failed commit became
  // visible.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open_v2(file_.c_str(), &other, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(other, "SELECT value FROM prefs WHERE key = 'TotalCoins'", -1, &stmt, nullptr);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "1234");
  sqlite3_finalize(stmt);
  sqlite3_close(other);
}

TEST_F(StoreTroubleTest, AStoreReadOnlyForAFullDiskIsWrittenOnceSpaceReturns) {
  FailingVfs vfs;
  vfs.FailWrites(SQLITE_FULL);
  auto store = SqlitePrefsStore::Open(file_);
  ASSERT_EQ(store->Trouble(), StoreTrouble::DiskFull);
  // Set while the store is read-only. The value has to be held in memory through the failed commit
  // and reach the file with the later one.
  store->SetString("TotalCoins", "9999");
  PlaySeconds(30);
  EXPECT_FALSE(store->Commit());
  EXPECT_TRUE(store->ReadOnly());
  vfs.FailWrites(0);
  PlaySeconds(30);
  EXPECT_TRUE(store->Commit());
  // The successful commit also turned the store writable; no second Open was needed.
  EXPECT_FALSE(store->ReadOnly());
  EXPECT_EQ(store->Trouble(), StoreTrouble::None);
  store.reset();
  auto reopened = SqlitePrefsStore::Open(file_);
  EXPECT_EQ(reopened->GetString("TotalCoins", ""), "9999");
  // This key was not touched while the disk was full, so it shows that the late write kept the
  // rows already there.
  EXPECT_EQ(reopened->GetInt("AllMinionsCount", 0), 2);
}

TEST(EmptyStoreFileTest, AZeroByteStoreLogsOneLineAndStartsANewStore) {
  Log::SetStderr(false);
  TempDir dir;
  const fs::path file = dir.path() / SqlitePrefsStore::FileName;
  // Opening and closing the stream at once leaves a file of zero bytes.
  std::ofstream(file, std::ios::binary).close();
  LogCapture log;
  auto store = SqlitePrefsStore::Open(file);
  ASSERT_NE(store, nullptr);
  // SQLite itself accepts a zero-byte file as an empty database, so the store must recognise this
  // case on its own. It gets its own message instead of the one for an unusable store.
  EXPECT_EQ(log.Lines(),
            std::vector<std::string>{"Preference store " + file.string() + " is an empty file; a new game starts"});
  store->SetInt("TutorialStep", 1);
  EXPECT_TRUE(store->Commit());
  Log::SetStderr(true);
}

}  // namespace
}  // namespace engine
