// Rolling backups of the store: what they hold, how many are kept, and a damaged store coming back
// from the newest good one.
#include "engine/store/prefs_backups.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/date_time.h"
#include "engine/log.h"
#include "engine/store/prefs.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Runs the store on a clock set by hand, so the moments and file names of backups are known in
// advance and can be moved apart with Advance.
class PrefsBackupsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetStderr(false);
    Clock::SetCurrent(&clock_);
  }
  void TearDown() override {
    // The clock is a member of the fixture and dies with it, so the global pointer to it has to be
    // cleared first.
    Clock::SetCurrent(nullptr);
    Log::SetStderr(true);
  }

  // A store holding `coins`, backed up at the clock's moment.
  void BackUpCoins(const std::string& coins) {
    auto store = SqlitePrefsStore::Open(file_);
    store->SetString("TotalCoins", coins);
    ASSERT_TRUE(store->Commit());
    ASSERT_TRUE(store->StartBackup());
    // Waits for the copy to finish, so a test may move the clock or damage files right after the
    // call.
    store->WaitForBackup();
  }

  static std::string CoinsIn(const fs::path& file) {
    auto store = SqlitePrefsStore::Open(file);
    // Tells two failures apart: "none" means the store opened without the value, "unopened" that
    // it did not open at all.
    return store ? store->GetString("TotalCoins", "none") : "unopened";
  }

  // Overwrites pages past the header: SQLite finds the file corrupt.
  void DamagePages(const fs::path& file) {
    {
      auto store = SqlitePrefsStore::Open(file);
      // 2,000 values of 40 bytes make the file far larger than the stretch overwritten below,
      // which runs from byte 8,200 to 11,200. The store is closed by the end of the block, before
      // the raw bytes go in.
      for (int i = 0; i < 2000; ++i) store->SetString("Key" + std::to_string(i), std::string(40, 'v'));
      ASSERT_TRUE(store->Commit());
    }
    // Opening for both input and output keeps the existing content; output alone would truncate
    // the file and leave nothing to damage.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(2 * 4096 + 8);
    out << std::string(3000, '\xff');
  }

  ManualClock clock_{DateTime::FromCivil(2026, 6, 1, 9, 30, 5, DateTimeKind::Utc)};
  TempDir dir_;
  // Declared after dir_ because it is built from it, and members are initialised in the order of
  // declaration.
  const fs::path file_ = dir_.path() / SqlitePrefsStore::FileName;
};

TEST_F(PrefsBackupsTest, ABackupHoldsWhatWasCommittedWhenItWasAskedFor) {
  auto store = SqlitePrefsStore::Open(file_);
  store->SetString("TotalCoins", "100");
  ASSERT_TRUE(store->Commit());
  LogCapture log;
  ASSERT_TRUE(store->StartBackup());
  // As an import would: the values replaced right after the backup was asked for are not in it.
  store->SetString("TotalCoins", "200");
  ASSERT_TRUE(store->Commit());
  store->SetString("TotalCoins", "300");  // not committed
  // Until this returns the copy may still be under way, so the log, the folder and the backup's
  // content are examined after it.
  store->WaitForBackup();

  const fs::path expected = dir_.path() / "backups" / PrefsBackups::FileFor(file_, clock_.Now()).filename();
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"Preference store backed up to " + expected.string()});
  const std::vector<PrefsBackups::Backup> backups = PrefsBackups::List(file_);
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_EQ(backups[0].file, expected);
  EXPECT_EQ(PrefsBackups::DateText(backups[0].moment), PrefsBackups::DateText(clock_.Now()));
  EXPECT_EQ(CoinsIn(expected), "100");
  EXPECT_EQ(store->NewestBackup(), backups[0].moment);
}

TEST_F(PrefsBackupsTest, OnlyTheNewestThreeAreKept) {
  // A copy cut short by a kill.
  fs::create_directories(PrefsBackups::FolderFor(file_));
  // A stale partial copy that a later backup has to clear away, or the count at the end would be
  // 4.
  std::ofstream(PrefsBackups::FolderFor(file_) / "copy.part") << "half a copy";
  std::vector<std::string> names;
  for (int day = 0; day < 5; ++day) {
    BackUpCoins(std::to_string(day));
    names.push_back(PrefsBackups::FileFor(file_, clock_.Now()).filename().string());
    // A day and 61 seconds further on, so that every backup gets a moment and a name of its own.
    clock_.Advance(86400 + 61);
  }
  const std::vector<PrefsBackups::Backup> backups = PrefsBackups::List(file_);
  ASSERT_EQ(backups.size(), 3u);
  // The list runs from newest to oldest: of days 0 to 4, the backups of days 4, 3 and 2 remain.
  EXPECT_EQ(backups[0].file.filename(), names[4]);
  EXPECT_EQ(backups[1].file.filename(), names[3]);
  EXPECT_EQ(backups[2].file.filename(), names[2]);
  EXPECT_EQ(CoinsIn(backups[2].file), "2");
  size_t files = 0;
  // Counts all entries of the folder rather than what List reports. One backup has just been
  // opened by CoinsIn, so a file left beside it by that would show up too.
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(PrefsBackups::FolderFor(file_))) ++files;
  EXPECT_EQ(files, 3u) << "no companions or partial copies are left";
}

TEST_F(PrefsBackupsTest, AnEmptyStoreIsNotBackedUp) {
  auto store = SqlitePrefsStore::Open(file_);
  EXPECT_FALSE(store->StartBackup());
  EXPECT_TRUE(PrefsBackups::List(file_).empty());
}

TEST_F(PrefsBackupsTest, ADamagedStoreIsReplacedByTheNewestBackupThatPassesTheQuickCheck) {
  struct Case {
    const char* name;
    bool olderDamaged;
    std::string coins;  // what the store holds once opened
    bool restored;
  };
  for (const Case& c : {Case{"the older is good", false, "older", true}, Case{"none is good", true, "none", false}}) {
    SCOPED_TRACE(c.name);
    // Clears the store and backups of the previous case, so "none is good" can't fall back on a
    // good copy from the first.
    fs::remove_all(dir_.path());
    fs::create_directories(dir_.path());
    BackUpCoins("older");
    const DateTime olderMoment = clock_.Now();
    clock_.Advance(3600);
    BackUpCoins("newer");
    // Index 0 is the newest backup, "newer". Recovery must pass over it and take "older", or start
    // an empty store when that one is damaged as well.
    DamagePages(PrefsBackups::List(file_)[0].file);
    if (c.olderDamaged) DamagePages(PrefsBackups::List(file_)[1].file);
    DamagePages(file_);

    LogCapture log;
    auto store = SqlitePrefsStore::Open(file_);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetString("TotalCoins", "none"), c.coins);
    const std::string date = c.restored ? PrefsBackups::DateText(olderMoment) : "";
    EXPECT_EQ(store->RestoredBackupDate(), date);
    // Recovery is told in a single line, even when backups were passed over on the way.
    ASSERT_EQ(log.Lines().size(), 1u);
    const std::string line = log.Lines()[0];
    // Searching backwards from position 0 can match at the start alone, so this is a starts-with
    // check. The reason in brackets is left open.
    EXPECT_EQ(line.rfind("Preference store " + file_.string() + " is unusable (", 0), 0u) << line;
    const std::string ending = c.restored ? " and restored the backup of " + date : " and started a new one";
    // Guards the unsigned subtraction below, which would wrap around if the line were shorter than
    // the ending.
    ASSERT_GE(line.size(), ending.size());
    EXPECT_EQ(line.substr(line.size() - ending.size()), ending);
    // Whether restored or started afresh, the store must take new values and commit them.
    store->SetInt("TutorialStep", 9);
    EXPECT_TRUE(store->Commit());
  }
}

}  // namespace
}  // namespace engine
