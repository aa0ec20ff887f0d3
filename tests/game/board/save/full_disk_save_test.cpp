// A played folder on a full or nearly full disk shows its board and coins with a notice, and its
// game is saved once space returns.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/number_text.h"
#include "engine/store/prefs.h"
#include "engine/ui/ui.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/hud/ui_manager.h"
#include "game/board/save/save.h"
#include "game/board/save/save_notice.h"
#include "game/board/state/game_manager.h"
#include "game/board/state/utilities.h"
#include "game/scene/game_session.h"
#include "support/failing_vfs.h"
#include "support/full_disk.h"
#include "support/save_session.h"
#include "support/stored_game.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The bot plays the first game; later sessions only let the weapons produce, so the board stays as saved.
GameSession::Config ConfigFor(const fs::path& folder, bool autoplay = false) {
  GameSession::Config config = SaveSessionIn(folder, autoplay);
  config.start = engine::DateTime::FromCivil(2026, 6, 1, 12, 0, 0, engine::DateTimeKind::Utc);
  return config;
}

// A finished tutorial and 25 s of the bot's play, closed as a player would.
StoredGame PlayAGame(const fs::path& folder) {
  {
    auto store = engine::SqlitePrefsStore::Open(folder / engine::SqlitePrefsStore::FileName);
    store->SetInt("TutorialStep", 9);
    EXPECT_TRUE(store->Commit());
  }
  GameSession played(ConfigFor(folder, true));
  played.RunSeconds(25);
  played.Close();
  return ReadStoredGame(folder / engine::SqlitePrefsStore::FileName);
}

class FullDiskSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetStderr(false);
    saved_ = PlayAGame(disk_.folder());
    ASSERT_FALSE(saved_.coins.empty());
    ASSERT_FALSE(saved_.board.empty());
  }
  void TearDown() override { engine::Log::SetStderr(true); }

  static const SaveNotice& Notice(GameSession& session) { return *session.scene().FindObjectOfType<SaveNotice>(); }
  static bool NoticeShows(GameSession& session, const std::string& text) {
    const SaveNotice& notice = Notice(session);
    return notice.NoticeGO->activeInHierarchy() && notice.NoticeText->text == text && notice.Shown() == text;
  }
  // The game of this session as it is on the screen: the coin counter and the board.
  // The coins from the first frame, the board once it is placed.
  void ExpectTheSavedGameShown(GameSession& session) const {
    session.Frame();
    EXPECT_EQ(engine::FormatGeneral15(GameManager::Instance()->TotalCoins), saved_.coins);
    EXPECT_EQ(UIManager::Instance()->TotalCoinsText->text,
              Utilities::NiceCurrencyFormat(*engine::ParseDouble(saved_.coins)));
    session.RunSeconds(3.5);
    EXPECT_EQ(ByCell(MinionsManager::Instance()->MinionEntries()), ByCell(saved_.board));
  }
  // Closes the session as a player would and checks that what it played was kept.
  void ExpectKeptWhenClosed(std::unique_ptr<GameSession> session) {
    session->Close();
    const std::string coins = engine::FormatGeneral15(GameManager::Instance()->TotalCoins);
    EXPECT_NE(coins, saved_.coins) << "the weapons earned coins in this session";
    session.reset();
    EXPECT_EQ(ReadStoredGame(disk_.folder() / engine::SqlitePrefsStore::FileName).coins, coins);
  }

  FullDisk disk_;
  StoredGame saved_;
};

TEST_F(FullDiskSaveTest, AFullOrNearlyFullDiskAtStartPlaysTheSavedGameAndSavesOnceSpaceReturns) {
  RecordProperty("file_system", disk_.RealFileSystem() ? "tmpfs" : "sqlite shim");
  for (const uintmax_t free : {uintmax_t{0}, uintmax_t{16 * 1024}}) {
    SCOPED_TRACE("free bytes: " + std::to_string(free));
    saved_ = ReadStoredGame(disk_.folder() / engine::SqlitePrefsStore::FileName);
    disk_.Fill(free);
    engine::LogCapture log;
    auto session = std::make_unique<GameSession>(ConfigFor(disk_.folder()));
    ExpectTheSavedGameShown(*session);
    EXPECT_TRUE(NoticeShows(*session, SaveNotice::kDiskFull));
    EXPECT_EQ(log.Count(SaveNotice::kDiskFull), 1u);

    session->RunSeconds(25);  // a save is due, and cannot be kept
    EXPECT_TRUE(NoticeShows(*session, SaveNotice::kDiskFull));
    disk_.Empty();
    session->RunSeconds(engine::SqlitePrefsStore::kRetrySeconds + 1);
    EXPECT_EQ(Notice(*session).Shown(), "");
    EXPECT_FALSE(Notice(*session).NoticeGO->activeInHierarchy());
    EXPECT_EQ(log.Count(SaveNotice::kDiskFull), 1u);
    ExpectKeptWhenClosed(std::move(session));
  }
}

TEST_F(FullDiskSaveTest, ADiskThatFillsDuringPlayKeepsTheLastGoodSaveShowsTheNoticeAndSavesOnceSpaceReturns) {
  engine::LogCapture log;
  auto session = std::make_unique<GameSession>(ConfigFor(disk_.folder()));
  ExpectTheSavedGameShown(*session);
  EXPECT_EQ(Notice(*session).Shown(), "");
  disk_.Fill(0);
  session->RunSeconds(20);
  EXPECT_TRUE(NoticeShows(*session, SaveNotice::kDiskFull));
  EXPECT_EQ(log.Count(SaveNotice::kDiskFull), 1u);
  EXPECT_FALSE(MinionsManager::Instance()->MinionEntries().empty()) << "the board plays on";
  disk_.Empty();
  EXPECT_EQ(ReadStoredGame(disk_.folder() / engine::SqlitePrefsStore::FileName).coins, saved_.coins)
      << "the last good save is kept";
  session->RunSeconds(engine::SqlitePrefsStore::kRetrySeconds + 1);
  EXPECT_EQ(Notice(*session).Shown(), "");
  ExpectKeptWhenClosed(std::move(session));
}

// A store that exists but cannot be read is never taken for a new game's empty store: the session
// plays without saving and says so, and the file is left as it was.
TEST(UnreadableStoreTest, IsNeverWrittenOver) {
  engine::Log::SetStderr(false);
  TempDir dir;
  const fs::path file = dir.path() / engine::SqlitePrefsStore::FileName;
  const std::string coins = PlayAGame(dir.path()).coins;
  std::ifstream in(file, std::ios::binary);
  const std::string before(std::istreambuf_iterator<char>(in), {});
  {
    FailingVfs vfs;
    vfs.FailReads(SQLITE_IOERR_READ);
    engine::LogCapture log;
    GameSession session(ConfigFor(dir.path()));
    session.RunSeconds(25);
    const auto* notice = session.scene().FindObjectOfType<SaveNotice>();
    EXPECT_EQ(notice->Shown(), "This game cannot be saved: its save file cannot be read");
    EXPECT_EQ(log.Count(notice->Shown()), 1u);
    session.Close();
  }
  std::ifstream after(file, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), {}), before);
  EXPECT_EQ(ReadStoredGame(file).coins, coins);
  engine::Log::SetStderr(true);
}

}  // namespace
