// Stores from real life (an older build, a hand-edited save, a half-written mark) lose no saved weapon:
// each one comes back, or its loss is logged, and the rest of the save loads as it was.
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/number_text.h"
#include "engine/store/prefs.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/save/nrbf_builder.h"
#include "game/board/save/save.h"
#include "game/board/state/game_manager.h"
#include "game/board/tutorial/tutorial_manager.h"
#include "support/game_fixture.h"

namespace {

// Sorting by cell lets two boards be compared with == whatever order the manager lists its weapons
// in. The argument is taken by value, so the caller's list keeps its order.
std::vector<BoardEntry> ByCell(std::vector<BoardEntry> entries) {
  std::sort(entries.begin(), entries.end(),
            [](const BoardEntry& a, const BoardEntry& b) { return a.cellIndex < b.cellIndex; });
  return entries;
}

// Drops the cells and sorts what is left, so a weapon that moved or still waits for a cell counts
// as kept, while a lost or doubled one shows. For the save {2, 0}, {4, 5}, {6, 5} and the board
// {2, 0}, {6, 1}, {4, 5} both sides give 2, 4, 6.
std::vector<int32_t> Tiers(const std::vector<BoardEntry>& entries) {
  std::vector<int32_t> tiers;
  for (const BoardEntry& e : entries) tiers.push_back(e.tier);
  std::sort(tiers.begin(), tiers.end());
  return tiers;
}

// Each pair is a tier and then its cell, so {4, 5} is a tier 4 weapon in cell 5. All three cells
// lie below 12, where no unlocking is needed.
const std::vector<BoardEntry> kBoard = {{2, 0}, {4, 5}, {6, 10}};

// One way a store can be odd. The test writes `saved` as a complete game, lets `spoil` change it,
// and then compares the loaded game with `board`, `coins` and `storedAfter`. The board may differ
// from `saved` in its cells, but the tiers of both must match once waiting weapons are counted.
struct OddStoreCase {
  const char* name;
  std::vector<BoardEntry> saved;  // the board as stored
  // Runs after the whole save is stored and before the game starts, so it only has to make the one
  // change its case is about. A plain function pointer takes lambdas without captures only.
  void (*spoil)(engine::MemoryPrefsStore&);
  bool olderFile;                  // an older save file lies beside the store
  std::vector<const char*> lines;  // logged at the load
  std::vector<BoardEntry> board;   // on the board once settled
  double coins;
  // Left out by the cases that have no key to check. The -1 works because it is also the default
  // the test passes to GetInt, so a missing key reads as exactly that.
  std::vector<std::pair<const char*, int>> storedAfter = {};  // int keys after the load; -1: absent
};

class OddStoreTest : public GameFixture, public ::testing::WithParamInterface<OddStoreCase> {
 protected:
  // Writes the keys straight into the store, as a finished earlier session would have left them,
  // and so must run before StartGame. The totals differ from one another (777, 12 and 2), so a
  // value read from the wrong key shows up.
  void StoreSave(const std::vector<BoardEntry>& board) {
    store.SetInt("TutorialStep", 9);
    // The unlock counts of the four lockable cells are present by default, so a case about them
    // has to delete them first.
    for (int i = 0; i < 4; ++i) store.SetInt("LockedCell_" + std::to_string(i) + "_Videos", 50);
    store.SetString("TotalCoins", "777");
    store.SetInt("TotalGems", 12);
    store.SetInt("TotalStars", 2);
    store.SetInt("LastUnlockedMinion", 6);
    // The count and the numbered pairs belong together: three weapons mean a count of 3 and the
    // entries 0, 1 and 2. Several cases break just this agreement.
    store.SetInt("AllMinionsCount", static_cast<int>(board.size()));
    for (size_t i = 0; i < board.size(); ++i) {
      store.SetInt(Save::TierKey(static_cast<int>(i)), board[i].tier);
      store.SetInt(Save::CellKey(static_cast<int>(i)), board[i].cellIndex);
    }
    // This mark says that the store holds a game. The cases on odd marks overwrite it with 2, -1
    // or a text.
    store.SetInt("KeeperSaveExist", 1);
  }
  // Weapons on the board and saved weapons still waiting for a free cell.
  std::vector<BoardEntry> Kept() const {
    // A weapon found neither on the board nor in the waiting list is lost, so the two lists are
    // joined before their tiers are compared with the save.
    std::vector<BoardEntry> kept = MinionsManager::Instance()->MinionEntries();
    const std::vector<BoardEntry>& waiting = MinionsManager::Instance()->KeptSavedMinions();
    kept.insert(kept.end(), waiting.begin(), waiting.end());
    return kept;
  }
  // The coins come in as an argument because they must be read before the restored weapons
  // produce. By the time the board has settled, the live total may already be higher than the
  // stored one.
  void ExpectTheSaveAsItWas(const OddStoreCase& c, double coins) {
    EXPECT_EQ(ByCell(MinionsManager::Instance()->MinionEntries()), c.board);
    EXPECT_EQ(Tiers(Kept()), Tiers(c.saved)) << "every saved weapon is kept";
    EXPECT_DOUBLE_EQ(coins, c.coins);
    EXPECT_EQ(GameManager::Instance()->TotalGems, 12);
    EXPECT_EQ(GameManager::Instance()->TotalStars, 2);
    EXPECT_TRUE(TutorialManager::Instance()->IsFinished());
  }
};

TEST_P(OddStoreTest, KeepsEverySavedWeapon) {
  // The case is held by reference, which is fine here because googletest keeps the parameter alive
  // for the whole test.
  const OddStoreCase& c = GetParam();
  StoreSave(c.saved);
  c.spoil(store);
  if (c.olderFile) {
    // The older file holds two tier 1 weapons in cells 3 and 4, which no case with such a file has
    // on its stored board. If the file were loaded in place of the store, the board comparison
    // would show it.
    SaveData older = nrbf_test::SampleSaveData();
    older.AllMinionsIndexes = {1, 1};
    older.AllMinionsCellsIndexes = {3, 4};
    const std::vector<uint8_t> bytes = nrbf_test::BuildSaveDataFile(older);
    ASSERT_TRUE(engine::WriteFileAtomic(dir.path() / "savedata.dat",
                                        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
  }
  StartGame();
  // One frame is enough for the save to load. The total is taken here, and the 3.5 seconds after
  // it give the restored weapons time to land before the board is read.
  Frames(1);
  const double loadedCoins = GameManager::Instance()->TotalCoins;
  Seconds(3.5);
  for (const char* line : c.lines) EXPECT_TRUE(log.Contains(line)) << line;
  EXPECT_FALSE(log.Contains("Skipped a saved weapon"));
  ExpectTheSaveAsItWas(c, loadedCoins);
  // With -1 as the default, an expected -1 states that the load left the key unwritten, and any
  // other number states what it wrote.
  for (const auto& [key, value] : c.storedAfter) EXPECT_EQ(store.GetInt(key, -1), value) << key;

  // The first save writes back what was loaded, so the next start finds the same game.
  Save::Instance()->SaveToKeeper();
  // No frame runs between the save and this line, so this is the total that was just saved,
  // including what the weapons produced since the load.
  const double savedCoins = GameManager::Instance()->TotalCoins;
  Restart();
  Frames(1);
  const double reloadedCoins = GameManager::Instance()->TotalCoins;
  Seconds(3.5);
  // Coins are stored as text with 15 significant digits, so the reloaded double may differ from
  // the old one in its last bits. Comparing the formatted texts ignores that difference.
  EXPECT_EQ(engine::FormatGeneral15(reloadedCoins), engine::FormatGeneral15(savedCoins));
  // The second start has to give the same board as the first, so a weapon that was moved off a
  // taken cell stays in its new one.
  EXPECT_EQ(ByCell(MinionsManager::Instance()->MinionEntries()), c.board);
  EXPECT_EQ(Tiers(Kept()), Tiers(c.saved));
  EXPECT_TRUE(TutorialManager::Instance()->IsFinished());
}

// Shared by the four cases whose tutorial step is missing, of the wrong kind or out of range. The
// three with an unusable value log a line about that value as well.
constexpr const char* kPastTheTutorial =
    "No readable tutorial step beside a saved game; the tutorial counts as finished";

// The cases run from the tutorial step over the weapon count, the entries and the coin total to
// the store mark. googletest builds the test names from `name`, so each name must be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Stores, OddStoreTest,
    ::testing::Values(
        OddStoreCase{"MissingStep",
                     kBoard,
                     [](auto& s) { s.DeleteKey("TutorialStep"); },
                     false,
                     {kPastTheTutorial},
                     kBoard,
                     777},
        OddStoreCase{"StepAsText",
                     kBoard,
                     [](auto& s) { s.SetString("TutorialStep", "3"); },
                     false,
                     {"Stored value \"TutorialStep\" = \"3\" is not a whole number; read as no step", kPastTheTutorial},
                     kBoard,
                     777},
        OddStoreCase{
            "StepAsFloat",
            kBoard,
            [](auto& s) { s.SetFloat("TutorialStep", 2.5f); },
            false,
            {"Stored value \"TutorialStep\" = \"2.5\" is not a whole number; read as no step", kPastTheTutorial},
            kBoard,
            777},
        OddStoreCase{"NegativeStep",
                     kBoard,
                     [](auto& s) { s.SetInt("TutorialStep", -1); },
                     false,
                     {"Stored value \"TutorialStep\" = \"-1\" is outside 0 to 9; read as no step", kPastTheTutorial},
                     kBoard,
                     777},
        OddStoreCase{"CountOfSeventeen",
                     kBoard,
                     [](auto& s) { s.SetInt("AllMinionsCount", 17); },
                     false,
                     {"Stored value \"AllMinionsCount\" = 17 is out of range; reading the entries that exist"},
                     kBoard,
                     777},
        OddStoreCase{"CountOfAThousand",
                     kBoard,
                     [](auto& s) { s.SetInt("AllMinionsCount", 1000); },
                     false,
                     {"Stored value \"AllMinionsCount\" = 1000 is out of range; reading the entries that exist"},
                     kBoard,
                     777},
        OddStoreCase{"NegativeCount",
                     kBoard,
                     [](auto& s) { s.SetInt("AllMinionsCount", -3); },
                     false,
                     {"Stored value \"AllMinionsCount\" = -3 is out of range; reading the entries that exist"},
                     kBoard,
                     777},
        OddStoreCase{"CountMissing",
                     kBoard,
                     [](auto& s) { s.DeleteKey("AllMinionsCount"); },
                     false,
                     {"Stored value \"AllMinionsCount\" is missing; reading the entries that exist"},
                     kBoard,
                     777},
        // An entry left above the count by an earlier, larger board, read once the count is gone.
        OddStoreCase{"CountMissingBesideAStaleEntry",
                     {{2, 0}, {4, 5}, {6, 10}, {9, 11}},
                     [](auto& s) {
                       // With the count gone, the load takes whatever entries exist and so reaches
                       // entry 4, which a count of 4 (entries 0 to 3) would have hidden.
                       s.DeleteKey("AllMinionsCount");
                       // Entry 4 claims cell 5, which entry 1 (tier 4) already holds, so it is
                       // dropped as a leftover. Tier 8 is not in `saved`, so bringing it back
                       // would break the tier comparison. In TwoWeaponsOnOneCell the count covers
                       // both entries, and there the second weapon is moved to cell 1 instead.
                       s.SetInt(Save::TierKey(4), 8);
                       s.SetInt(Save::CellKey(4), 5);
                     },
                     false,
                     {"Stored value \"AllMinionsCount\" is missing; reading the entries that exist",
                      "Stored board entry 4 (tier 8, cell 5) lies on a cell an earlier entry holds; dropped"},
                     {{2, 0}, {4, 5}, {6, 10}, {9, 11}},
                     777},
        OddStoreCase{"LateCellsWithoutUnlockCounts",
                     {{2, 0}, {5, 12}, {7, 14}},
                     [](auto& s) {
                       // Without these counts the cells from 12 on would be locked. The weapons in
                       // cells 12 and 14 open their own cells, which writes counts for
                       // LockedCell_0 and LockedCell_2, while LockedCell_1 stays absent because
                       // cell 13 is empty.
                       for (int i = 0; i < 4; ++i) s.DeleteKey("LockedCell_" + std::to_string(i) + "_Videos");
                     },
                     false,
                     {"Cell 12 holds a saved weapon; it opens", "Cell 14 holds a saved weapon; it opens"},
                     {{2, 0}, {5, 12}, {7, 14}},
                     777,
                     {{"LockedCell_0_Videos", 1}, {"LockedCell_1_Videos", -1}, {"LockedCell_2_Videos", 5}}},
        OddStoreCase{"TwoWeaponsOnOneCell",
                     {{2, 0}, {4, 5}, {6, 5}},
                     [](auto&) {},
                     false,
                     {"Saved weapon of tier 6 in cell 5: the cell is taken; placed in cell 1"},
                     {{2, 0}, {6, 1}, {4, 5}},
                     777},
        OddStoreCase{"EmptyTotalBesideABoard",
                     kBoard,
                     [](auto& s) { s.SetString("TotalCoins", ""); },
                     false,
                     {"Stored value \"TotalCoins\" is empty beside a saved game; read as 0"},
                     kBoard,
                     0},
        OddStoreCase{"MarkOfTwoBesideAnOlderFile",
                     kBoard,
                     [](auto& s) { s.SetInt("KeeperSaveExist", 2); },
                     true,
                     {"\"KeeperSaveExist\" holds 2; the store holds a game and is loaded"},
                     kBoard,
                     777},
        OddStoreCase{"NegativeMarkBesideAnOlderFile",
                     kBoard,
                     [](auto& s) { s.SetInt("KeeperSaveExist", -1); },
                     true,
                     {"\"KeeperSaveExist\" holds -1; the store holds a game and is loaded"},
                     kBoard,
                     777},
        OddStoreCase{"MarkAsTextBesideAnOlderFile",
                     kBoard,
                     [](auto& s) { s.SetString("KeeperSaveExist", "yes"); },
                     true,
                     {"\"KeeperSaveExist\" holds a value of another kind; the store holds a game and is loaded"},
                     kBoard,
                     777}),
    [](const auto& info) { return std::string(info.param.name); });

// A count beyond the int range, as a hand-edited store file holds it: the store skips the value, and
// the board is read from its entries and saved again with a count.
class OddStoreFileTest : public GameFixture {
 protected:
  // A member and not a local, since `prefs` only points at it: the store has to stay open after
  // the test body returns, until the fixture has been torn down.
  std::unique_ptr<engine::SqlitePrefsStore> storeFile;
};

TEST_F(OddStoreFileTest, ACountBeyondTheIntRangeKeepsTheBoard) {
  const std::filesystem::path file = dir.path() / engine::SqlitePrefsStore::FileName;
  {
    // The inner block closes this store before the file is edited through SQLite directly and then
    // opened again.
    auto written = engine::SqlitePrefsStore::Open(file);
    ASSERT_TRUE(written);
    written->SetInt("TutorialStep", 9);
    written->SetString("TotalCoins", "777");
    written->SetInt("AllMinionsCount", static_cast<int>(kBoard.size()));
    for (size_t i = 0; i < kBoard.size(); ++i) {
      written->SetInt(Save::TierKey(static_cast<int>(i)), kBoard[i].tier);
      written->SetInt(Save::CellKey(static_cast<int>(i)), kBoard[i].cellIndex);
    }
    written->SetInt("KeeperSaveExist", 1);
    ASSERT_TRUE(written->Commit());
  }
  // SetInt takes an int and cannot write such a number, so the row is changed with SQL. The value
  // is 2 to the power of 62, which fits SQLite's 64-bit integers but not an int.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // An UPDATE changes only a row that exists, so the count had to be committed above. EXPECT is
  // used here so that the database is closed even when the statement fails.
  EXPECT_EQ(sqlite3_exec(db, "UPDATE prefs SET value = 4611686018427387904 WHERE key = 'AllMinionsCount'", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);

  storeFile = engine::SqlitePrefsStore::Open(file);
  ASSERT_TRUE(storeFile);
  // Must be set before StartGame, so that the game loads from this file and not from the fixture's
  // store in memory.
  prefs = storeFile.get();
  StartGame();
  Seconds(3.5);
  // The log calls the count missing, not out of range: the load never sees the number that the
  // store skipped.
  EXPECT_TRUE(log.Contains("Stored value \"AllMinionsCount\" is missing; reading the entries that exist"));
  EXPECT_EQ(ByCell(MinionsManager::Instance()->MinionEntries()), kBoard);
  Save::Instance()->SaveToKeeper();
  ASSERT_TRUE(storeFile->Commit());
  // The save replaces the oversized number with the true count, 3.
  EXPECT_EQ(storeFile->GetInt("AllMinionsCount", -1), static_cast<int>(kBoard.size()));
}

// An odd mark beside a store that holds no game: the older file is the save.
class OddMarkTest : public GameFixture {};

// The store has a finished tutorial and a mark of 2, but no coins and no board. That is the
// difference from MarkOfTwoBesideAnOlderFile, where the same mark stands beside a stored game and
// the store wins.
TEST_F(OddMarkTest, BesideAStoreWithoutAGameLoadsTheOlderFile) {
  store.SetInt("TutorialStep", 9);
  store.SetInt("KeeperSaveExist", 2);
  SaveData older = nrbf_test::SampleSaveData();
  older.AllMinionsIndexes = {1, 8};
  older.AllMinionsCellsIndexes = {3, 4};
  const std::vector<uint8_t> bytes = nrbf_test::BuildSaveDataFile(older);
  ASSERT_TRUE(engine::WriteFileAtomic(dir.path() / "savedata.dat",
                                      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
  StartGame();
  Frames(1);
  EXPECT_DOUBLE_EQ(GameManager::Instance()->TotalCoins, older.TotalCoins);
  Seconds(3.5);
  EXPECT_TRUE(log.Contains("\"KeeperSaveExist\" holds 2; the older save file is loaded"));
  EXPECT_EQ(ByCell(MinionsManager::Instance()->MinionEntries()), (std::vector<BoardEntry>{{1, 3}, {8, 4}}));
}

}  // namespace
