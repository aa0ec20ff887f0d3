// A played folder that cannot be written (a read-only mount, a copy, another user's files) is played
// from its save, and the player is told that nothing will be kept.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/number_text.h"
#include "engine/store/prefs.h"
#include "engine/ui/ui.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/save/nrbf_builder.h"
#include "game/board/save/save.h"
#include "game/board/save/save_notice.h"
#include "game/board/state/game_manager.h"
#include "support/game_fixture.h"
#include "support/save_session.h"
#include "support/stored_game.h"
#include "support/without_write_access.h"

namespace {

namespace fs = std::filesystem;

std::string FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The bot plays a board into the folder; a later look at that folder plays without it, so that what
// it restored is still as it was saved.
GameSession::Config ConfigFor(const fs::path& folder, bool autoplay = true) { return SaveSessionIn(folder, autoplay); }

// A game past the tutorial, played by the bot until it saved, in `folder`.
void PlayPastTheFirstSave(const fs::path& folder) {
  {
    auto store = engine::SqlitePrefsStore::Open(folder / engine::SqlitePrefsStore::FileName);
    store->SetInt("TutorialStep", 9);
    ASSERT_TRUE(store->Commit());
  }
  GameSession played(ConfigFor(folder));
  played.RunSeconds(25);
  played.Close();
}

TEST(ReadOnlySaveTest, APlayedFolderThatCannotBeWrittenStartsWithItsGameAndSaysSo) {
  TempDir dir;
  const fs::path file = dir.path() / engine::SqlitePrefsStore::FileName;
  PlayPastTheFirstSave(dir.path());
  const StoredGame saved = ReadStoredGame(file);
  ASSERT_FALSE(saved.coins.empty());
  ASSERT_FALSE(saved.board.empty());
  const std::string before = FileBytes(file);
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

  const int result = RunWithoutWriteAccess([&] {
    engine::LogCapture log;
    GameSession session(ConfigFor(dir.path(), false));
    session.Frame();
    if (engine::FormatGeneral15(GameManager::Instance()->TotalCoins) != saved.coins) return 1;
    session.RunSeconds(3.5);
    if (ByCell(MinionsManager::Instance()->MinionEntries()) != ByCell(saved.board)) return 2;
    const std::string line = "This game cannot be saved: " + dir.path().string() + " is read-only";
    if (log.Count(line) != 1) return 3;
    const auto* notice = session.scene().FindObjectOfType<SaveNotice>();
    if (!notice || !notice->NoticeGO->activeInHierarchy() || notice->NoticeText->text != line) return 4;
    session.RunSeconds(25);  // a save is due, and cannot be kept
    session.Close();
    if (log.Count(line) != 1) return 5;
    return 0;
  });
  fs::permissions(dir.path(), fs::perms::owner_all, fs::perm_options::add);
  EXPECT_EQ(result, 0) << "1: coins, 2: board, 3: the log line, 4: the notice on screen, 5: repeated line";
  EXPECT_EQ(FileBytes(file), before) << "nothing was written";
}

// A store written by a newer game is played as it is, and never written: the older game would
// otherwise overwrite keys whose layout it does not know.
TEST(ReadOnlySaveTest, AStoreOfANewerFormatIsPlayedReadOnlyAndSaysSo) {
  TempDir dir;
  const fs::path file = dir.path() / engine::SqlitePrefsStore::FileName;
  PlayPastTheFirstSave(dir.path());
  {
    auto store = engine::SqlitePrefsStore::Open(file);
    EXPECT_EQ(store->GetInt(Save::kSaveFormat, -1), Save::kCurrentFormat) << "a save writes its format";
    store->SetInt(Save::kSaveFormat, Save::kCurrentFormat + 1);
    store->SetString("AKeyOfTheNewerGame", "kept");
    ASSERT_TRUE(store->Commit());
  }
  const StoredGame saved = ReadStoredGame(file);
  ASSERT_FALSE(saved.board.empty());

  engine::LogCapture log;
  {
    GameSession session(ConfigFor(dir.path(), false));  // the bot would merge what was restored
    session.Frame();
    EXPECT_EQ(engine::FormatGeneral15(GameManager::Instance()->TotalCoins), saved.coins);
    session.RunSeconds(3.5);
    EXPECT_EQ(ByCell(MinionsManager::Instance()->MinionEntries()), ByCell(saved.board));
    const std::string line = "This save comes from a newer version of the game";
    EXPECT_EQ(log.Count(line), 1u);
    const auto* notice = session.scene().FindObjectOfType<SaveNotice>();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->NoticeGO->activeInHierarchy());
    EXPECT_EQ(notice->NoticeText->text, line);
    session.RunSeconds(60);  // saves are due, and cannot be kept
    session.Close();
  }
  // Byte 18 of an SQLite file is 1 in rollback-journal mode and 2 in WAL mode.
  EXPECT_EQ(FileBytes(file).at(18), 1) << "left in rollback-journal mode, as it came";
  auto reopened = engine::SqlitePrefsStore::Open(file);
  EXPECT_EQ(reopened->GetInt(Save::kSaveFormat, -1), Save::kCurrentFormat + 1);
  EXPECT_EQ(reopened->GetString("AKeyOfTheNewerGame", ""), "kept");
  EXPECT_EQ(reopened->GetString("TotalCoins", ""), saved.coins) << "nothing was written";
}

// Only the older save file, in a folder where no store can be made: the file is played, and the
// player is told just the same.
TEST(ReadOnlySaveTest, AnOlderSaveFileInAFolderThatCannotBeWrittenIsPlayedAndSaysSo) {
  TempDir dir;
  SaveData older = nrbf_test::SampleSaveData();
  older.AllMinionsIndexes = {2, 6};
  older.AllMinionsCellsIndexes = {0, 7};
  const std::vector<uint8_t> bytes = nrbf_test::BuildSaveDataFile(older);
  ASSERT_TRUE(engine::WriteFileAtomic(dir.path() / "savedata.dat",
                                      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  const int result = RunWithoutWriteAccess([&] {
    engine::LogCapture log;
    GameSession session(ConfigFor(dir.path()));
    session.Frame();
    if (GameManager::Instance()->TotalCoins != older.TotalCoins) return 1;
    session.RunSeconds(3.5);
    if (ByCell(MinionsManager::Instance()->MinionEntries()) != std::vector<BoardEntry>{{2, 0}, {6, 7}}) return 2;
    const std::string line = "This game cannot be saved: " + dir.path().string() + " is read-only";
    const auto* notice = session.scene().FindObjectOfType<SaveNotice>();
    if (log.Count(line) != 1 || !notice || !notice->NoticeGO->activeInHierarchy()) return 3;
    session.Close();
    return 0;
  });
  fs::permissions(dir.path(), fs::perms::owner_all, fs::perm_options::add);
  EXPECT_EQ(result, 0) << "1: coins, 2: board, 3: the line in the log and on screen";
  EXPECT_FALSE(fs::exists(dir.path() / engine::SqlitePrefsStore::FileName));
}

}  // namespace
