// Save codes through the real scene and the settings panel's buttons: a game exported in one data
// folder and imported in another is the same game, the game it replaced is backed up first, and a
// hostile code is refused with its message and changes nothing.
#include "game/scene/save_transfer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/store/prefs.h"
#include "engine/store/prefs_backups.h"
#include "engine/ui/ui.h"
#include "game/board/grid/crates_manager.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/state/game_manager.h"
#include "game/board/state/utilities.h"
#include "game/board/tutorial/tutorial_manager.h"
#include "game/progression/collection/items_collection.h"
#include "game/scene/game_session.h"
#include "game/scene/save_code.h"
#include "platform/clipboard/clipboard.h"
#include "support/save_session.h"
#include "support/stored_game.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, engine::PrefValue, std::less<>>;

// The tests share one in-memory clipboard, two folders for the exporting and the importing player,
// and one session that runs at a time. The managers are reached through static Instance() calls,
// so the first session is closed and reset before the second one starts.
class SaveTransferTest : public ::testing::Test {
 protected:
  SaveTransferTest() { platform::Clipboard::Use(&clipboard_); }
  // The session is closed and destroyed while the memory clipboard is still installed; only then
  // is the clipboard taken away, as the member it points to is about to go.
  ~SaveTransferTest() override {
    if (session_) session_->Close();
    session_.reset();
    platform::Clipboard::Use(nullptr);
  }

  // A player past the tutorial with `weapons` weapons of tiers 4, 5, ..., in `folder`, on the clock's
  // `hour` of one day.
  void Start(const fs::path& folder, double coins, int hour, int weapons) {
    {
      // The inner block ends this store's life before the session is built on the same folder, so
      // the session finds the committed values and no second store of the test's is left open on
      // the file.
      auto store = engine::SqlitePrefsStore::Open(folder / engine::SqlitePrefsStore::FileName);
      store->SetInt(TutorialManager::kStepKey, static_cast<int32_t>(TutorialStep::Finished));
      store->SetString("TotalCoins", engine::FormatGeneral15(coins));
      store->SetInt("AllMinionsCount", weapons);
      for (int i = 0; i < weapons; ++i) {
        // Tiers are stored counting from zero: five weapons store 3 to 7 in cells 0 to 4, which a
        // player reads as tiers 4 to 8.
        store->SetInt(Save::TierKey(i), 3 + i);
        store->SetInt(Save::CellKey(i), i);
      }
      // This is the stored tier of the best weapon: with five weapons 2 + 5 = 7, the same as the
      // last one's 3 + 4. Without weapons it stays at 2.
      store->SetInt("LastUnlockedMinion", 2 + weapons);
      store->SetInt("TotalStars", 4);
      store->SetInt("CurrLevel", 6);
      store->SetInt("TicketsCount", 12);
      ASSERT_TRUE(store->Commit());
    }
    GameSession::Config config = SaveSessionIn(folder, false);
    // The fixed local start makes names and dates predictable: the export's file name carries
    // 20260601-1000, and the backup in the importing game is dated from 12:00.
    config.start = engine::DateTime::FromCivil(2026, 6, 1, hour, 0, 0, engine::DateTimeKind::Local);
    session_ = std::make_unique<GameSession>(config);
    session_->RunSeconds(5);
  }

  engine::GameObject* Find(const std::string& path) { return session_->scene().Find(path); }
  // A finger's tap on the object; false when something else would take it.
  bool Tap(const std::string& path) {
    // The tap goes through the raycast as a finger's would, so a panel lying over the target makes
    // this false. A hit on a child, such as a button's label, counts as the target. The frame
    // after the tap lets the game act on it before the caller looks.
    engine::GameObject* target = Find(path);
    if (!target || !target->activeInHierarchy()) return false;
    const engine::Vec2 at = engine::CenterOf(target);
    engine::GameObject* hit = session_->events().Raycast(at);
    if (!hit || !(hit == target || hit->IsChildOf(target))) return false;
    session_->events().Tap(at);
    session_->Frame();
    return true;
  }
  void TapSettingsButton(const std::string& button) {
    // The button is tapped only when the panel is closed. Find also returns inactive objects,
    // which this check relies on to read activeSelf of a closed panel.
    if (!Find("Canvas/Panels/SettingsPanel")->activeSelf()) ASSERT_TRUE(Tap("Canvas/Hud/TopBar/SettingsButton"));
    session_->RunSeconds(0.6);
    ASSERT_TRUE(Tap("Canvas/Panels/SettingsPanel/Window/ProgressButtons/" + button)) << button;
  }
  std::string BoxText(const std::string& node) {
    return Find("Canvas/Panels/SaveCodePanel/Window/" + node)->GetComponent<engine::Text>()->text;
  }
  bool BoxShown() { return Find("Canvas/Panels/SaveCodePanel")->activeInHierarchy(); }
  // Returned by value, so the result is a snapshot that later writes to the store leave alone.
  static Values StoredValues() { return engine::Prefs::Current()->Values(); }
  // Weapons come first, passed through ByCell, then the crates, so boards of two different
  // sessions can be compared with a plain ==.
  static std::vector<BoardEntry> Board() {
    std::vector<BoardEntry> board = ByCell(MinionsManager::Instance()->MinionEntries());
    for (const BoardEntry& crate : CratesManager::Instance()->CrateEntries()) board.push_back(crate);
    return board;
  }

  platform::MemoryClipboard clipboard_;
  TempDir first_, second_;
  std::unique_ptr<GameSession> session_;
  engine::LogCapture log_;
};

TEST_F(SaveTransferTest, AGameExportedInOneFolderIsTheSameGameImportedInAnother) {
  Start(first_.path(), 5000, 10, 5);
  session_->RunSeconds(30);
  // A rarity level is not among the values Start stores, so setting one here shows that the code
  // carries the rarity levels too; it is read back at the end, after the import.
  MinionsCollection::ItemsCollection::Instance()->UpdateRarityLevel(2, 3);
  TapSettingsButton("ExportSaveButton");
  EXPECT_EQ(BoxText("Header/Title"), SaveTransfer::kExportedTitle);
  const std::optional<std::string> code = clipboard_.Text();
  ASSERT_TRUE(code);
  // Board, values and highest tier are taken before another frame runs. The game goes on earning,
  // and a later snapshot could differ from what the code holds.
  const std::vector<BoardEntry> board = Board();
  const Values values = StoredValues();
  const int32_t highest = MinionsManager::Instance()->LastUnlockedMinion;
  // The file is written on another thread. Waiting for it is not enough: the frame after it lets
  // the main thread log the path and put it in the box.
  SaveTransfer::Instance()->WaitForExport();
  session_->Frame();
  const std::vector<fs::path> files{fs::directory_iterator(first_.path() / "exports"), {}};
  ASSERT_EQ(files.size(), 1u);
  const fs::path& file = files.front();
  EXPECT_TRUE(file.filename().string().starts_with("save-20260601-1000")) << file;
  ASSERT_TRUE(log_.Contains("Save exported to " + file.string())) << "written off the main thread, then told";
  EXPECT_EQ(engine::ReadFile(file), *code + "\n");
  EXPECT_NE(BoxText("BodyText").find("exports/" + file.filename().string()), std::string::npos) << BoxText("BodyText");
  session_->Close();
  session_.reset();

  // A plainly different game, with 77 coins and one weapon, so that leftovers of the replaced game
  // would show up in the comparisons below.
  Start(second_.path(), 77, 12, 1);
  const std::string before = engine::FormatGeneral15(GameManager::Instance()->TotalCoins);
  TapSettingsButton("ImportSaveButton");
  EXPECT_EQ(BoxText("Header/Title"), SaveTransfer::kAskTitle);
  // The text is compared only up to the line that begins with "Made". Tier and level are stored
  // from zero and shown from one, so a stored level of 6 reads as 7; the 4 tanks are the
  // TotalStars that Start stored.
  EXPECT_EQ(
      BoxText("BodyText").substr(0, BoxText("BodyText").find("\nMade")),
      "Coins: " + Utilities::NiceCurrencyFormat(*engine::ParseDouble(std::get<std::string>(values.at("TotalCoins")))) +
          "\nHighest tier ever: " + std::to_string(highest + 1) +
          "\nTanks: 4\nLevel: " + std::to_string(std::get<int>(values.at("CurrLevel")) + 1));
  // Kept only to compare addresses. The import restarts the scene, so this pointer must not be
  // followed after the tap.
  const GameManager* replaced = GameManager::Instance();
  // The start's daily copy written, so that the import's own backup starts in the frame of the tap.
  dynamic_cast<engine::SqlitePrefsStore*>(engine::Prefs::Current())->WaitForBackup();
  ASSERT_TRUE(Tap("Canvas/Panels/SaveCodePanel/Window/ImportButton"));
  EXPECT_NE(GameManager::Instance(), replaced) << "the scene starts again";
  // Compared straight after the tap, before the second of play below can earn coins and change the
  // store.
  EXPECT_EQ(StoredValues(), values) << "every stored key as exported";
  session_->RunSeconds(1);
  EXPECT_EQ(Board(), board);
  EXPECT_EQ(MinionsCollection::ItemsCollection::Instance()->GetRarityLevel(2), 3);

  // The store is asked for again, since the scene has restarted, and its backup must be finished
  // before the folder is listed.
  dynamic_cast<engine::SqlitePrefsStore*>(engine::Prefs::Current())->WaitForBackup();
  const fs::path store = second_.path() / engine::SqlitePrefsStore::FileName;
  const std::vector<engine::PrefsBackups::Backup> backups = engine::PrefsBackups::List(store);
  ASSERT_FALSE(backups.empty());
  // Start ran five seconds from 12:00:00, and opening the settings took 0.6 more and a few frames,
  // so the import fell within second 05.
  EXPECT_EQ(engine::PrefsBackups::DateText(backups.front().moment), "2026-06-01 12:00:05");
  EXPECT_EQ(engine::SqlitePrefsStore::Open(backups.front().file)->GetString("TotalCoins", ""), before)
      << "the game it replaced";
}

// The refusal is kept without its closing full stop, because the box adds one and the log line
// does not.
struct Hostile {
  std::string name;
  std::string code;
  std::string refusal;
};

// Builds the JSON that a save code packs. The keys are the bare inside of an object and the rarity
// a whole array, both pasted in unchecked: "TotalGems":3 becomes "keys":{"TotalGems":3}. Defaults
// are valid, so a case spoils only the part it names.
std::string Document(const std::string& keys, int format = Save::kCurrentFormat, const std::string& rarity = "[]") {
  const std::string made = engine::DateTime::FromCivil(2026, 5, 1, 8, 0, 0, engine::DateTimeKind::Utc).ToStoredText();
  return R"({"format":)" + std::to_string(format) + R"(,"made":")" + made + R"(","keys":{)" + keys + R"(},"rarity":)" +
         rarity + "}";
}

std::vector<Hostile> HostileCodes() {
  const std::string good = PackSaveCodeText(Document(R"("TotalGems":3)"));
  std::string badChecksum = good;
  // The last character belongs to the checksum. A '0' becomes '1' and everything else becomes '0',
  // so the code is sure to differ from the good one.
  badChecksum.back() = badChecksum.back() == '0' ? '1' : '0';
  std::string manyKeys;
  // The <= makes one key more than the limit: 0 to 4096 is 4097 keys. They are numbered so that
  // none repeats.
  for (int i = 0; i <= static_cast<int>(SaveCodes::kMostKeys); ++i)
    manyKeys += (i ? "," : "") + std::string("\"AllMinionsIndexes") + std::to_string(i) + "\":1";
  // Each case must get as far as the check it is meant for. 1e12 is refused for being written as a
  // fraction type, while 4294967296 is a whole number but one past 32 bits. The run of spaces
  // packs small, so that code passes the length limit and fails only on unpacking; the run of 'A'
  // is too long before that.
  return {
      {"NotACode", "hello", "This is not a save code of the game"},
      {"Cut", good.substr(0, good.size() / 2), "This save code is cut short"},
      {"BadChecksum", badChecksum, "This save code is damaged: its checksum does not match"},
      {"NewerFormat", PackSaveCodeText(Document("", Save::kCurrentFormat + 1)),
       "This save code comes from a newer version of the game"},
      {"NewerStoredFormat", PackSaveCodeText(Document(R"("SaveFormat":)" + std::to_string(Save::kCurrentFormat + 1))),
       "This save code comes from a newer version of the game"},
      {"HugeCount", PackSaveCodeText(Document(R"("TotalGems":1e12)")),
       "This save code holds \"TotalGems\" that is not a whole number"},
      {"HugeWhole", PackSaveCodeText(Document(R"("TotalGems":4294967296)")),
       "This save code holds \"TotalGems\" with a value too large for it"},
      {"HugeText", PackSaveCodeText(Document(R"("TotalCoins":")" + std::string(70000, '9') + "\"")),
       "This save code holds \"TotalCoins\" with a value too large for it"},
      {"HugeSeconds", PackSaveCodeText(Document(R"("MagnetTimer":1e300)")),
       "This save code holds \"MagnetTimer\" with a value too large for it"},
      {"WrongKind", PackSaveCodeText(Document(R"("TotalCoins":5)")),
       "This save code holds \"TotalCoins\" that is not a text"},
      {"TooManyKeys", PackSaveCodeText(Document(manyKeys)),
       "This save code holds 4097 keys, more than the 4096 a game keeps"},
      {"UnknownKey", PackSaveCodeText(Document(R"("Cheat":1)")),
       "This save code holds \"Cheat\", which the game does not keep"},
      {"UnknownRarity", PackSaveCodeText(Document("", Save::kCurrentFormat, "[7]")),
       "This save code holds rarity levels the game does not have"},
      {"OverOneMiB", std::string(SaveCodes::kPrefix) + std::string(SaveCodes::kMostBytes, 'A'),
       "This save code is longer than 1 MiB"},
      {"UnpacksOverOneMiB", PackSaveCodeText(Document("") + std::string(SaveCodes::kMostBytes, ' ')),
       "This save code unpacks to more than 1 MiB"},
      {"NotJson", PackSaveCodeText("{\"format\":"), "This save code is damaged: what it holds is not JSON"},
  };
}

TEST_F(SaveTransferTest, EveryHostileCodeIsRefusedWithItsMessageAndChangesNothing) {
  // No weapons: nothing the game pays changes the store while the codes are tried.
  Start(second_.path(), 77, 12, 0);
  const fs::path store = second_.path() / engine::SqlitePrefsStore::FileName;
  // The start's own backup must be finished before the count, or it would appear later and look
  // like one made by a refused import.
  dynamic_cast<engine::SqlitePrefsStore*>(engine::Prefs::Current())->WaitForBackup();
  const size_t backups = engine::PrefsBackups::List(store).size();
  const GameManager* game = GameManager::Instance();
  // Opened once for the whole loop: closing the refusal box leaves the settings panel open, so the
  // next code can be imported at once.
  ASSERT_TRUE(Tap("Canvas/Hud/TopBar/SettingsButton"));
  session_->RunSeconds(0.6);
  for (const Hostile& c : HostileCodes()) {
    SCOPED_TRACE(c.name);
    clipboard_.SetText(c.code);
    // Cleared for each code, because both newer-format cases give the same message and the second
    // could otherwise pass on the first one's line.
    log_.Clear();
    const Values before = StoredValues();
    ASSERT_TRUE(Tap("Canvas/Panels/SettingsPanel/Window/ProgressButtons/ImportSaveButton"));
    EXPECT_EQ(StoredValues(), before);
    EXPECT_EQ(BoxText("Header/Title"), SaveTransfer::kRefusedTitle);
    EXPECT_EQ(BoxText("BodyText"), c.refusal + ".\n\nNothing was changed.");
    EXPECT_TRUE(log_.Contains("Save import refused: " + c.refusal));
    EXPECT_FALSE(Find("Canvas/Panels/SaveCodePanel/Window/ImportButton")->activeSelf()) << "nothing to answer";
    ASSERT_TRUE(Tap("Canvas/Panels/SaveCodePanel/Window/OkButton"));
    EXPECT_FALSE(BoxShown());
    // The same GameManager object means the scene was not started again, unlike after a successful
    // import.
    EXPECT_EQ(GameManager::Instance(), game) << "the game plays on";
  }
  EXPECT_EQ(engine::PrefsBackups::List(store).size(), backups);
}

}  // namespace
