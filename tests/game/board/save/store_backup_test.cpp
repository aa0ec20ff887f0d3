// A damaged store comes back from its newest good backup, through the real scene, with a word to the player.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/number_text.h"
#include "engine/store/prefs.h"
#include "engine/store/prefs_backups.h"
#include "engine/time.h"
#include "engine/ui/ui.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/save/save.h"
#include "game/board/save/save_notice.h"
#include "game/board/save/store_backups.h"
#include "game/board/state/game_manager.h"
#include "game/scene/game_session.h"
#include "support/stored_game.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Each test plays whole sessions over one store file in a temporary folder, moving the calendar by
// the start time given to each session. Logging to stderr is off during a test and on again
// afterwards.
class StoreBackupTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetStderr(false); }
  void TearDown() override { engine::Log::SetStderr(true); }

  // The seed and month are fixed, so sessions differ only in day, hour and autoplay. The day and
  // hour decide whether a start is the first of its day, and they also give the backup its date.
  GameSession::Config ConfigAt(int day, int hour, bool autoplay = false) const {
    GameSession::Config config;
    config.options.headless = true;
    config.options.ads = platform::AdMode::Instant;
    config.options.autoplay = autoplay;
    config.dataDir = dir_.path();
    config.seed = 3;
    config.start = engine::DateTime::FromCivil(2026, 6, day, hour, 0, 0, engine::DateTimeKind::Local);
    return config;
  }
  std::string StoredCoins() const { return ReadStoredGame(file_).coins; }
  // Every page after the first overwritten: SQLite finds the file corrupt.
  void DamageStore() const {
    // The first 4096 bytes stay as they are. The file must be larger than that, since the length
    // of the filler is the size less 4096. Opening for both reading and writing keeps the content,
    // where writing alone would empty the file first.
    const auto size = static_cast<std::streamsize>(fs::file_size(file_));
    std::fstream out(file_, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(4096);
    out << std::string(static_cast<size_t>(size - 4096), '\xa5');
  }
  // The copy runs on a thread of its own: the list is read once it is written.
  static std::vector<engine::PrefsBackups::Backup> BackupsWritten(const fs::path& file) {
    // With another kind of store, or none, the cast gives null and the list is read without
    // waiting.
    if (auto* store = dynamic_cast<engine::SqlitePrefsStore*>(engine::Prefs::Current())) store->WaitForBackup();
    return engine::PrefsBackups::List(file);
  }
  // Closes the session before returning, so the caller reads the file as the finished session left
  // it.
  void Play(const GameSession::Config& config, double seconds) const {
    GameSession session(config);
    session.RunSeconds(seconds);
    session.Close();
  }

  TempDir dir_;
  const fs::path file_ = dir_.path() / engine::SqlitePrefsStore::FileName;
};

TEST_F(StoreBackupTest, TheFirstStartOfEachDayBacksUpTheStoreOnce) {
  {
    // The block ends before the game starts, so this handle on the store is gone when the session
    // opens the same file.
    auto store = engine::SqlitePrefsStore::Open(file_);
    store->SetInt("TutorialStep", 9);
    ASSERT_TRUE(store->Commit());
  }
  // Autoplay for 25 seconds gives the store a game of its own to back up on day 2.
  Play(ConfigAt(1, 12, true), 25);
  ASSERT_EQ(engine::PrefsBackups::List(file_).size(), 1u);
  Play(ConfigAt(1, 18), 5);
  EXPECT_EQ(engine::PrefsBackups::List(file_).size(), 1u) << "one a day";
  // Read before the start of day 2, since that session saves over these coins when it plays.
  const std::string coins = StoredCoins();
  Play(ConfigAt(2, 9), 5);
  const std::vector<engine::PrefsBackups::Backup> backups = engine::PrefsBackups::List(file_);
  ASSERT_EQ(backups.size(), 2u);
  // The list is ordered newest first, so index 0 is the backup of day 2, dated with the start of
  // that session.
  EXPECT_EQ(engine::PrefsBackups::DateText(backups[0].moment), "2026-06-02 09:00:00");
  EXPECT_EQ(engine::SqlitePrefsStore::Open(backups[0].file)->GetString("TotalCoins", ""), coins)
      << "the backup holds the game as the day began";
}

TEST_F(StoreBackupTest, EveryGameDayOfPlayMakesABackup) {
  {
    auto store = engine::SqlitePrefsStore::Open(file_);
    store->SetInt("TutorialStep", 9);
    ASSERT_TRUE(store->Commit());
  }
  GameSession session(ConfigAt(1, 12));
  session.RunSeconds(1);
  ASSERT_EQ(BackupsWritten(file_).size(), 1u) << "the day's first start";
  // A game day in a few hundred frames: game time runs 300 times faster than the clock.
  engine::Time::SetTimeScale(300);
  // Stops 2 clock seconds, or 600 game seconds, short of a full game day, so no second backup is
  // due yet. The 3 seconds that follow end about 300 game seconds past it.
  session.RunSeconds(StoreBackups::kGameDay / 300 - 2, engine::Time::maximumDeltaTime);
  EXPECT_EQ(BackupsWritten(file_).size(), 1u);
  session.RunSeconds(3, engine::Time::maximumDeltaTime);
  // The scale is set on the engine and not on this session, so it is put back before other tests
  // run.
  engine::Time::SetTimeScale(1);
  session.Close();
  EXPECT_EQ(BackupsWritten(file_).size(), 2u);
}

TEST_F(StoreBackupTest, ADamagedStoreIsPlayedFromItsNewestGoodBackupWithANotice) {
  {
    auto store = engine::SqlitePrefsStore::Open(file_);
    store->SetInt("TutorialStep", 9);
    ASSERT_TRUE(store->Commit());
  }
  Play(ConfigAt(1, 12, true), 25);
  const std::string coins = StoredCoins();
  const std::vector<BoardEntry> board = ReadStoredGame(file_).board;
  ASSERT_FALSE(board.empty());
  Play(ConfigAt(2, 9), 5);  // backs up the game of day 1, and is saved after it
  // Proves that the live store has moved on from the backup. Otherwise the coins checked below
  // could come from either one.
  ASSERT_NE(StoredCoins(), coins);
  DamageStore();

  // Capturing begins before the session is built, so that lines logged while the store is opened
  // are included.
  engine::LogCapture log;
  GameSession session(ConfigAt(2, 10));
  session.Frame();
  // Checked after a single frame, before further play can change the total.
  EXPECT_EQ(engine::FormatGeneral15(GameManager::Instance()->TotalCoins), coins);
  session.RunSeconds(3.5);
  // Both boards are arranged by cell, so the order in which the minions are listed does not
  // matter.
  EXPECT_EQ(ByCell(MinionsManager::Instance()->MinionEntries()), ByCell(board));
  const std::string notice = SaveNotice::RestoredMessage("2026-06-02 09:00:00");
  EXPECT_EQ(notice, "Your save was damaged; the backup of 2026-06-02 09:00:00 was restored");
  const auto* shown = session.scene().FindObjectOfType<SaveNotice>();
  EXPECT_TRUE(shown->NoticeGO->activeInHierarchy());
  EXPECT_EQ(shown->NoticeText->text, notice);
  EXPECT_EQ(log.Count(notice), 1u);
  const std::vector<std::string> lines = log.Lines();
  const std::string ending = " and restored the backup of 2026-06-02 09:00:00";
  // Only the start and end of the line are compared, leaving the reason in brackets free. The size
  // check comes first because the subtraction after it is unsigned and would wrap on a shorter
  // line. Exactly one such line is expected, so the restore is not reported twice.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [&](const std::string& line) {
                            return line.rfind("Preference store " + file_.string() + " is unusable (", 0) == 0 &&
                                   line.size() > ending.size() &&
                                   line.compare(line.size() - ending.size(), ending.size(), ending) == 0;
                          }),
            1);
  // The notice has already been up for part of the earlier 3.5 seconds, so running its full
  // showing time again is enough to see it gone.
  session.RunSeconds(SaveNotice::kRestoredShownFor);
  EXPECT_FALSE(shown->NoticeGO->activeInHierarchy());
  session.Close();
}

}  // namespace
