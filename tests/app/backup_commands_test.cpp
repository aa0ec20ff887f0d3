/*
 * Runs the list and restore commands against a real store in a temporary folder and compares their
 * exit codes, exact output and the resulting files. A manual clock stands in for the current time,
 * so the names and dates of backups are predictable to the second. Each test fills the store
 * through the fixture's helper, then calls a command with the fixture's options, which point at
 * the same folder. Stores are opened afresh to check values, so the tests see what was committed.
 */
#include "app/backup_commands.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/date_time.h"
#include "engine/log.h"
#include "engine/store/prefs.h"
#include "engine/store/prefs_backups.h"
#include "support/command_output.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

class BackupCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetStderr(false);
    engine::Clock::SetCurrent(&clock_);
    options_.dataDir = dir_.path().string();
  }
  void TearDown() override {
    // The installed clock is a member of this fixture, so it has to be uninstalled before the
    // fixture is destroyed; otherwise a dangling pointer would stay behind for later tests.
    engine::Clock::SetCurrent(nullptr);
    engine::Log::SetStderr(true);
  }
  // The store holds `coins` and a backup of it is made an hour later on the clock.
  void SaveAndBackUp(const std::string& coins) {
    // Advancing first gives each backup its own moment: from the 08:00 start, the first call backs
    // up at 09:00, the second at 10:00 and the third at 11:00. The expected names and dates below
    // depend on this.
    clock_.Advance(3600);
    auto store = engine::SqlitePrefsStore::Open(file_);
    store->SetString("TotalCoins", coins);
    ASSERT_TRUE(store->Commit());
    ASSERT_TRUE(store->StartBackup());
  }
  std::string StoredCoins() const { return engine::SqlitePrefsStore::Open(file_)->GetString("TotalCoins", ""); }

  engine::ManualClock clock_{engine::DateTime::FromCivil(2026, 6, 1, 8, 0, 0, engine::DateTimeKind::Local)};
  TempDir dir_;
  // Initialised from `dir_`, so it must stay declared after it: members are built in declaration
  // order.
  const fs::path file_ = dir_.path() / engine::SqlitePrefsStore::FileName;
  AppOptions options_;
};

TEST_F(BackupCommandsTest, TheOptionsAreParsed) {
  EXPECT_TRUE(ParseOptions({"--list-backups"}).options->listBackups);
  EXPECT_EQ(ParseOptions({"--restore-backup", "2"}).options->restoreBackup, 2);
  // Backup numbers count from 1 and must be whole, so zero, negatives, fractions and words all
  // fail the parse.
  for (const char* bad : {"0", "-1", "1.5", "two"})
    EXPECT_FALSE(ParseOptions({"--restore-backup", bad}).options) << bad;
  EXPECT_FALSE(ParseOptions({"--restore-backup"}).options);
}

TEST_F(BackupCommandsTest, BackupsAreListedNewestFirst) {
  Output out;
  // Having no backups is a normal answer, not an error: exit code 0 and one line naming the
  // folder.
  EXPECT_EQ(RunListBackups(options_, out.get()), 0);
  EXPECT_EQ(out.Text(), "No backups in " + (dir_.path() / "backups").string() + "\n");
  SaveAndBackUp("1");
  SaveAndBackUp("2");
  Output listed;
  EXPECT_EQ(RunListBackups(options_, listed.get()), 0);
  const fs::path folder = dir_.path() / "backups";
  // Number 1 is the newest, made at 10:00 by the second call. The numbers are positions in this
  // list, so a given backup's number shifts as newer ones are made.
  EXPECT_EQ(listed.Text(), "1  2026-06-01 10:00:00  " + (folder / "prefs-20260601-100000.sqlite3").string() +
                               "\n"
                               "2  2026-06-01 09:00:00  " +
                               (folder / "prefs-20260601-090000.sqlite3").string() + "\n");
}

TEST_F(BackupCommandsTest, RestoringPutsTheChosenBackupInPlaceAfterBackingUpTheCurrentStore) {
  SaveAndBackUp("1");
  SaveAndBackUp("2");
  SaveAndBackUp("3");
  {
    // The commit changes the store after its last backup, so "current" exists nowhere else. The
    // inner block closes this handle before the restore works on the file.
    auto store = engine::SqlitePrefsStore::Open(file_);
    store->SetString("TotalCoins", "current");
    ASSERT_TRUE(store->Commit());
  }
  // Moves the clock from 11:00:00 to 11:01:00, the moment expected below for the backup that the
  // restore makes.
  clock_.Advance(60);
  Output out, err;
  // The oldest of three, which backing up the current store retires.
  EXPECT_EQ(RunRestoreBackup(options_, 3, out.get(), err.get()), 0) << err.Text();
  EXPECT_EQ(out.Text(), "Restored the backup of 2026-06-01 09:00:00 into " + file_.string() + "\n");
  EXPECT_EQ(StoredCoins(), "1");
  const std::vector<engine::PrefsBackups::Backup> backups = engine::PrefsBackups::List(file_);
  // Still three: the 09:00 backup gave way to the one from 11:01, leaving 11:01, 11:00 and 10:00.
  // Its value was restored all the same, as the stored "1" shows.
  ASSERT_EQ(backups.size(), 3u);
  EXPECT_EQ(engine::PrefsBackups::DateText(backups[0].moment), "2026-06-01 11:01:00");
  EXPECT_EQ(engine::SqlitePrefsStore::Open(backups[0].file)->GetString("TotalCoins", ""), "current");
  // No file with the ".restoring" suffix may remain beside the store once the restore has
  // succeeded.
  EXPECT_FALSE(fs::exists(file_.string() + ".restoring"));
}

TEST_F(BackupCommandsTest, ANumberNotListedRestoresNothing) {
  SaveAndBackUp("1");
  Output out, err;
  EXPECT_EQ(RunRestoreBackup(options_, 2, out.get(), err.get()), 1);
  EXPECT_EQ(err.Text(), "idle-armory: there is no backup 2; --list-backups shows them\n");
  // A refused number must leave both sides alone: the store keeps its value, and no extra backup
  // of it appears.
  EXPECT_EQ(StoredCoins(), "1");
  EXPECT_EQ(engine::PrefsBackups::List(file_).size(), 1u);
}

}  // namespace
