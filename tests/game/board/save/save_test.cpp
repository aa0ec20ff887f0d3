/*
 * Runs the real game scene against a store in memory and, where needed, an older savedata.dat, and
 * checks what is loaded, shown and written back. Most tests put a save in place first, start the
 * game, read the coin total after one frame and the board after it has settled, and then often
 * restart to see the same game again. The order matters: stored keys and files must be in place
 * before the start, and totals must be read before the restored weapons produce coins. The
 * table-driven tests cover the choice between file and store, broken files and single bad values.
 */
#include "game/board/save/save.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/number_text.h"
#include "game/board/grid/crates_manager.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/hud/ui_manager.h"
#include "game/board/save/nrbf_builder.h"
#include "game/board/shop/shop.h"
#include "game/board/state/game_manager.h"
#include "game/board/state/utilities.h"
#include "game/progression/levels/levels_manager.h"
#include "support/game_fixture.h"

namespace {

// Gives boards a fixed order for ==. Where the order of the entries is itself under test, the
// lists are compared without it.
std::vector<BoardEntry> ByCell(std::vector<BoardEntry> entries) {
  std::sort(entries.begin(), entries.end(),
            [](const BoardEntry& a, const BoardEntry& b) { return a.cellIndex < b.cellIndex; });
  return entries;
}

class SaveTest : public GameFixture {
 protected:
  // The tutorial is marked as finished before any test starts the game, so the tests begin with
  // normal play.
  void SetUp() override { MarkTutorialFinished(); }

  // A save as the store keeps it.
  void StoreSave(const std::vector<BoardEntry>& board, const std::string& coins = "100") {
    // Coins are stored as text, unlike the count, tiers and cells, which are ints. Tests can
    // therefore pass text that a double would not reproduce digit by digit.
    store.SetString("TotalCoins", coins);
    store.SetInt("AllMinionsCount", static_cast<int>(board.size()));
    for (size_t i = 0; i < board.size(); ++i) {
      store.SetInt(Save::TierKey(static_cast<int>(i)), board[i].tier);
      store.SetInt(Save::CellKey(static_cast<int>(i)), board[i].cellIndex);
    }
    store.SetInt("KeeperSaveExist", 1);
  }
  void WriteLegacyFile(const std::vector<uint8_t>& bytes) {
    ASSERT_TRUE(engine::WriteFileAtomic(dir.path() / "savedata.dat",
                                        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
  }
  // The save loads before the first frame; restored weapons land a moment later, and then produce.
  void StartAndSettle() {
    StartGame();
    Frames(1);
    // Kept for later checks, because the live total may have grown by the time the board has
    // settled.
    loadedCoins = gm().TotalCoins;
    Seconds(3.5);
  }
  std::vector<BoardEntry> Weapons() const { return ByCell(MinionsManager::Instance()->MinionEntries()); }
  // Reads the entries back in stored order, unsorted, so a test can check that weapons are written
  // before crates. A missing tier or cell shows as -1, which no valid entry holds.
  std::vector<BoardEntry> StoredEntries() const {
    std::vector<BoardEntry> entries;
    const int count = store.GetInt("AllMinionsCount", 0);
    for (int i = 0; i < count; ++i)
      entries.push_back({store.GetInt(Save::TierKey(i), -1), store.GetInt(Save::CellKey(i), -1)});
    return entries;
  }
  GameManager& gm() { return *GameManager::Instance(); }
  Save& save() { return *Save::Instance(); }

  // Starts at -1, which no test expects as a total, so a check made without StartAndSettle cannot
  // pass by accident.
  double loadedCoins = -1;
};

// Cells from 12 on may be locked; a weapon saved there comes back only once its cell is unlocked.
const std::vector<BoardEntry> kFiveWeapons = {{0, 0}, {3, 4}, {3, 7}, {17, 9}, {120, 11}};

// An older save whose board lies in cells that are never locked.
SaveData LegacySave() {
  // Tiers and cells are two lists matched by position: tier 0 lies in cell 4, the first tier 3 in
  // cell 0 and the second in cell 11. The cells are out of order on purpose of the pairing, since
  // a load that sorted one list alone would give another board.
  SaveData data = nrbf_test::SampleSaveData();
  data.AllMinionsIndexes = {0, 3, 3, 17, 120};
  data.AllMinionsCellsIndexes = {4, 0, 11, 7, 9};
  return data;
}

// Weapons and crates share one numbered list in the store, and nothing in an entry tells them
// apart. That is why the crates come back as weapons after the restart.
TEST_F(SaveTest, WeaponsComeFirstThenCratesAndAllReturnAsWeapons) {
  StoreSave(kFiveWeapons);
  StartAndSettle();
  ASSERT_EQ(Weapons(), kFiveWeapons);
  CratesManager::Instance()->SpawnCrate(2, true);
  CratesManager::Instance()->SpawnCrate(5, true);
  Seconds(1);
  // Both lists are taken just before the save, so they describe the same moment as the stored
  // entries.
  const std::vector<BoardEntry> weapons = MinionsManager::Instance()->MinionEntries();
  const std::vector<BoardEntry> crates = CratesManager::Instance()->CrateEntries();
  ASSERT_EQ(crates.size(), 2u);
  save().SaveToKeeper();

  // Five weapons and two crates make 7 entries, numbered 0 to 6. Key 6 must therefore exist and
  // key 7 must not.
  EXPECT_EQ(store.GetInt("AllMinionsCount", -1), 7);
  std::vector<BoardEntry> expected = weapons;
  expected.insert(expected.end(), crates.begin(), crates.end());
  EXPECT_EQ(StoredEntries(), expected);
  EXPECT_TRUE(store.HasKey("AllMinionsIndexes6"));
  EXPECT_TRUE(store.HasKey("AllMinionsCellsIndexes6"));
  EXPECT_FALSE(store.HasKey("AllMinionsIndexes7"));
  EXPECT_EQ(store.GetInt("KeeperSaveExist", 0), 1);

  Restart();
  Seconds(3.5);
  EXPECT_EQ(Weapons(), ByCell(expected));
  EXPECT_TRUE(CratesManager::Instance()->CrateEntries().empty());
}

TEST_F(SaveTest, TotalsSurviveARestart) {
  StoreSave(kFiveWeapons);
  StartAndSettle();
  // These values are set on the running game and no save is called, so the test also shows that
  // Restart saves before it starts again.
  gm().TotalCoins = 1234567.891;
  // The store keeps this total as an int, so 1234.5 is written as 1234 and its fraction is gone
  // after the restart. The counter then shows 1.23 K.
  gm().TotalGems = 1234.5;
  gm().TotalGold = 42;
  gm().TotalStars = 3;
  MinionsManager::Instance()->LastUnlockedMinion = 120;
  const Levels::LevelsManager& levels = *Levels::LevelsManager::Instance();
  // Taken before the restart, as the objects of the old session do not outlive it.
  const std::string pointsAtSave = engine::FormatGeneral15(levels.GetCurrentPoints());
  const int levelAtSave = levels.GetCurrentLevel();
  Restart();
  // Before the restored weapons produce.
  Frames(1);
  EXPECT_EQ(store.GetString("TotalCoins", ""), "1234567.891");
  EXPECT_EQ(store.GetInt("TotalGems", -1), 1234);
  EXPECT_DOUBLE_EQ(gm().TotalCoins, 1234567.891);
  EXPECT_EQ(gm().TotalGems, 1234);
  EXPECT_EQ(UIManager::Instance()->TotalGemsText->text, "1.23 K");
  EXPECT_EQ(gm().TotalGold, 42);
  EXPECT_EQ(gm().TotalStars, 3);
  EXPECT_EQ(MinionsManager::Instance()->LastUnlockedMinion, 120);
  EXPECT_EQ(store.GetString("CurrLevelPoints", ""), pointsAtSave);
  EXPECT_EQ(store.GetInt("CurrLevel", -1), levelAtSave);
}

TEST_F(SaveTest, TheCountersShowTheRestoredTotalsFromTheFirstFrame) {
  StoreSave({{4, 0}}, "1234567");
  store.SetInt("TotalGems", 35);
  // StartAndSettle would let the weapon produce and change the counter, so only one frame is run
  // here.
  StartGame();
  Frames(1);
  EXPECT_EQ(UIManager::Instance()->TotalCoinsText->text, Utilities::NiceCurrencyFormat(1234567, 2));
  EXPECT_EQ(UIManager::Instance()->TotalGemsText->text, "35");
}

TEST_F(SaveTest, GunPartsSpentDownToNothingStaySpent) {
  StoreSave(kFiveWeapons);
  store.SetInt("TotalGold", 900);
  StartAndSettle();
  ASSERT_EQ(gm().TotalGold, 900);
  // Zero is a real value and must replace the stored 900. The check below reads with -1 as
  // default, so a key that was left out would not pass as 0.
  gm().TotalGold = 0;
  Restart();
  Seconds(1);
  EXPECT_EQ(store.GetInt("TotalGold", -1), 0);
  EXPECT_EQ(gm().TotalGold, 0);
}

TEST_F(SaveTest, CoinTextUsesTheFixedNumberFormat) {
  // The four totals cover a large power of ten, a small fraction, a whole number of 15 digits and
  // an exponent far beyond any integer type.
  for (double coins : {1.5e20, 0.000012, 123456789012345.0, 6.8965e254}) {
    // An empty board produces no coins, so the total stays exactly as set until it is saved and
    // read again.
    StoreSave({});
    StartAndSettle();
    gm().TotalCoins = coins;
    save().SaveToKeeper();
    EXPECT_EQ(store.GetString("TotalCoins", ""), engine::FormatGeneral15(coins));
    Restart();
    Frames(1);
    EXPECT_EQ(engine::FormatGeneral15(gm().TotalCoins), engine::FormatGeneral15(coins));
    // The session is closed before the next round stores its save, because closing writes to the
    // same store and would overwrite it.
    session->Close();
    session.reset();
  }
  // The store still holds the text of the last round, which pins the exact form: a capital E and a
  // signed exponent.
  EXPECT_EQ(store.GetString("TotalCoins", ""), "6.8965E+254");
}

// "SaveToKeeper1" is logged when a save is asked for and "SaveToKeeper2" only when it is carried
// out, so the two counts tell a refused save from a real one. Here 2 + 17.9 seconds give 19.9 and
// no save, 0.2 more give the first, 20 more the second, and the pause the third.
TEST_F(SaveTest, SavesRunEveryTwentySecondsAndAtPauseButNotInTheFirstThree) {
  StartGame();
  Seconds(2);
  session->engine().Pause(true);
  session->engine().Pause(false);
  EXPECT_EQ(log.Count("SaveToKeeper1"), 1u);
  EXPECT_EQ(log.Count("SaveToKeeper2"), 0u);
  EXPECT_FALSE(store.HasKey("KeeperSaveExist"));
  Seconds(17.9);
  EXPECT_EQ(log.Count("SaveToKeeper2"), 0u);
  Seconds(0.2);
  EXPECT_EQ(log.Count("SaveToKeeper2"), 1u);
  EXPECT_EQ(store.GetInt("KeeperSaveExist", 0), 1);
  Seconds(20);
  EXPECT_EQ(log.Count("SaveToKeeper2"), 2u);
  session->engine().Pause(true);
  EXPECT_EQ(log.Count("SaveToKeeper2"), 3u);
}

TEST_F(SaveTest, NothingIsSavedWhileSavingIsOff) {
  StartGame();
  // Five seconds are past the early span in which saves are refused, so only CanSave can be what
  // stops this one.
  Seconds(5);
  save().CanSave = false;
  save().SaveToKeeper();
  EXPECT_TRUE(log.Contains("SaveToKeeper1"));
  EXPECT_FALSE(log.Contains("SaveToKeeper2"));
  EXPECT_FALSE(store.HasKey("TotalCoins"));
}

// A board entry alone does not make a saved game: with neither coins nor the mark stored, the
// entry for tier 4 is left alone and the board starts empty.
TEST_F(SaveTest, ANewGameHasNoCoinsKeyAndStartsEmpty) {
  store.SetInt("AllMinionsCount", 2);
  store.SetInt("AllMinionsIndexes0", 4);
  store.SetInt("AllMinionsCellsIndexes0", 4);
  StartAndSettle();
  EXPECT_TRUE(Weapons().empty());
  EXPECT_EQ(gm().TotalCoins, 0);
}

// Which store and which file the game starts from.
struct LoadPathCase {
  const char* name;
  bool file;
  // Differs from 0, which is stored as a value. Both cases lead to the file when there is one.
  int keeper;  // -1: no "KeeperSaveExist"
  // Null when neither of the two log lines may appear.
  const char* line;
  enum { FromFile, FromStore, Nothing } loads;
};

class LoadPathTest : public SaveTest, public ::testing::WithParamInterface<LoadPathCase> {};

// File and store hold different boards and different coins (5000 in the store), so the result
// shows which one was read. StoreSave sets the mark to 1 first, and the case then deletes or
// replaces it.
TEST_P(LoadPathTest, ChoosesTheSourceByTheFileAndTheStoreMark) {
  const LoadPathCase c = GetParam();
  const std::vector<BoardEntry> storeBoard = {{7, 2}, {8, 3}};
  StoreSave(storeBoard, "5000");
  if (c.keeper < 0) {
    store.DeleteKey("KeeperSaveExist");
  } else {
    store.SetInt("KeeperSaveExist", c.keeper);
  }
  SaveData legacy = nrbf_test::SampleSaveData();
  legacy.AllMinionsIndexes = {1, 2, 30};
  legacy.AllMinionsCellsIndexes = {0, 5, 11};
  legacy.LastUnlockedMinionIndex = 30;
  if (c.file) WriteLegacyFile(nrbf_test::BuildSaveDataFile(legacy));
  StartAndSettle();

  // Both lines are checked in each case, so the wrong line appearing is noticed as well as the
  // right one missing.
  for (const char* line :
       {"user have saves in file, but no have keeper saves yet", "user have saves in file and have keeper saves"}) {
    const bool expected = c.line != nullptr && std::string(line) == c.line;
    EXPECT_EQ(log.Contains(line), expected) << line;
  }
  switch (c.loads) {
    case LoadPathCase::FromFile:
      EXPECT_EQ(Weapons(), (std::vector<BoardEntry>{{1, 0}, {2, 5}, {30, 11}}));
      EXPECT_DOUBLE_EQ(loadedCoins, legacy.TotalCoins);
      EXPECT_EQ(MinionsManager::Instance()->LastUnlockedMinion, 30);
      break;
    case LoadPathCase::FromStore:
      EXPECT_EQ(Weapons(), storeBoard);
      EXPECT_DOUBLE_EQ(loadedCoins, 5000);
      break;
    case LoadPathCase::Nothing:
      EXPECT_TRUE(Weapons().empty());
      EXPECT_EQ(loadedCoins, 0);
      break;
  }
}

// With a file present, a mark of 0 or none leads to the file and 1 to the store. A mark of 2 also
// leads to the store, since a game is stored there, but without either line. With no file the
// store is loaded.
INSTANTIATE_TEST_SUITE_P(
    Paths, LoadPathTest,
    ::testing::Values(LoadPathCase{"FileAndNoStoreSave", true, 0,
                                   "user have saves in file, but no have keeper saves yet", LoadPathCase::FromFile},
                      LoadPathCase{"FileAndNoMark", true, -1, "user have saves in file, but no have keeper saves yet",
                                   LoadPathCase::FromFile},
                      LoadPathCase{"FileAndStoreSave", true, 1, "user have saves in file and have keeper saves",
                                   LoadPathCase::FromStore},
                      LoadPathCase{"FileAndAnUnexpectedMark", true, 2, nullptr, LoadPathCase::FromStore},
                      LoadPathCase{"NoFile", false, 1, nullptr, LoadPathCase::FromStore},
                      LoadPathCase{"NoFileAndAnUnexpectedMark", false, 2, nullptr, LoadPathCase::FromStore}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveTest, TheTotalsOfTheFileAreShownASecondAfterItWasRead) {
  SaveData legacy = LegacySave();
  // Without weapons nothing produces coins, so the counter shows the file's total and nothing
  // else.
  legacy.AllMinionsIndexes.clear();
  legacy.AllMinionsCellsIndexes.clear();
  WriteLegacyFile(nrbf_test::BuildSaveDataFile(legacy));
  StartGame();
  // At 0.9 seconds the counter still shows 0, and at 1.1 seconds the total is there. Totals from
  // the store appear in the first frame instead.
  Seconds(0.9);
  EXPECT_EQ(UIManager::Instance()->TotalCoinsText->text, "0");
  Seconds(0.2);
  EXPECT_EQ(UIManager::Instance()->TotalCoinsText->text, "123.46 M");
}

// The first session reads the file, and the save at the restart puts its game and the mark into
// the store. The file stays on disk, so it is the mark that keeps it from being loaded over newer
// progress.
TEST_F(SaveTest, TheFileIsReadOnceAndTheStoreTakesOverAfterTheNextSave) {
  WriteLegacyFile(nrbf_test::BuildSaveDataFile(LegacySave()));
  StartAndSettle();
  const std::vector<BoardEntry> restored = Weapons();
  EXPECT_EQ(restored, (std::vector<BoardEntry>{{3, 0}, {0, 4}, {17, 7}, {120, 9}, {3, 11}}));
  Restart();
  Seconds(3.5);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "savedata.dat"));
  EXPECT_TRUE(log.Contains("user have saves in file and have keeper saves"));
  EXPECT_EQ(Weapons(), restored);
}

TEST_F(SaveTest, ShopItemsTakeThePurchaseCountsOfTheFile) {
  SaveData legacy = LegacySave();
  // Counts are matched to shop items by position. A skipped count does not shift the others: items
  // 1 and 3 keep their own count of 1, and item 4 still gets its 3.
  legacy.HowManyWasBoughtLst = std::vector<int32_t>{9, -4, 7, 5001, 3};
  WriteLegacyFile(nrbf_test::BuildSaveDataFile(legacy));
  StartGame();
  Frames(1);
  Shop& shop = *Shop::Instance();
  EXPECT_EQ(shop.ItemAt(0)->HowManyBought, 9);
  EXPECT_EQ(shop.ItemAt(1)->HowManyBought, 1) << "a negative count keeps the item as it was";
  EXPECT_EQ(shop.ItemAt(2)->HowManyBought, 7);
  EXPECT_EQ(shop.ItemAt(3)->HowManyBought, 1);
  EXPECT_EQ(shop.ItemAt(4)->HowManyBought, 3);
  EXPECT_TRUE(log.Contains("The older save's purchase count -4 of shop item 1 is out of range; skipped"));
  EXPECT_TRUE(log.Contains("The older save's purchase count 5001 of shop item 3 is out of range; skipped"));
}

// The store is read from the next start on, so the file's counts are written to it at once, and a
// purchase in that first session adds to them.
TEST_F(SaveTest, ThePurchaseCountsOfTheFileAreStoredAndGrowWithThePlayersPurchases) {
  SaveData legacy = LegacySave();
  legacy.HowManyWasBoughtLst = std::vector<int32_t>{9, 8, 7};
  WriteLegacyFile(nrbf_test::BuildSaveDataFile(legacy));
  StartAndSettle();
  // The store keys count from 1 and ItemAt counts from 0, so "ShopItemBought_2" belongs to
  // ItemAt(1).
  EXPECT_EQ(store.GetInt("ShopItemBought_1", -1), 9);
  EXPECT_EQ(store.GetInt("ShopItemBought_2", -1), 8);
  EXPECT_EQ(store.GetInt("ShopItemBought_3", -1), 7);
  events().Tap(engine::CenterOf(scene().FindDeep("ShopButton")));
  Frames(1);
  MinionItem& tier2 = *Shop::Instance()->ItemAt(1);
  for (int i = 0; i < 3; ++i) {
    // The price is read anew in each round, so there are enough coins even if a purchase changes
    // it. Three purchases on top of the file's 8 give 11.
    gm().AddCoins(tier2.price);
    events().Tap(engine::CenterOf(tier2.BuyBtnGO.get()));
    Frames(1);
  }
  EXPECT_EQ(tier2.HowManyBought, 11);
  EXPECT_EQ(store.GetInt("ShopItemBought_2", -1), 11);

  save().SaveToKeeper();
  Restart();
  Frames(1);
  Shop& shop = *Shop::Instance();
  EXPECT_EQ(shop.ItemAt(0)->HowManyBought, 9);
  EXPECT_EQ(shop.ItemAt(1)->HowManyBought, 11);
  EXPECT_EQ(shop.ItemAt(2)->HowManyBought, 7);
}

TEST_F(SaveTest, RemoveSaveDeletesTheFile) {
  WriteLegacyFile(nrbf_test::BuildSaveDataFile(nrbf_test::SampleSaveData()));
  StartGame();
  save().RemoveSave();
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "savedata.dat"));
  EXPECT_TRUE(log.Contains("saves removed from file"));
}

// A file that is cut short, corrupt, hostile or far too large is logged, and the game starts as without it.
enum class BrokenFile { CutShort, AllOnes, Empty, TooLarge };

// Names the test cases. The switch has no default, so a compiler that warns about unhandled enum
// values can point out a new one, and the last return serves values outside the enum.
std::string BrokenFileName(BrokenFile f) {
  switch (f) {
    case BrokenFile::CutShort:
      return "CutShort";
    case BrokenFile::AllOnes:
      return "AllOnes";
    case BrokenFile::Empty:
      return "Empty";
    case BrokenFile::TooLarge:
      return "TooLarge";
  }
  return "Unknown";
}

class BrokenLegacyFileTest : public SaveTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenLegacyFileTest, IsLoggedAndIgnored) {
  std::vector<uint8_t> bytes = nrbf_test::BuildSaveDataFile(nrbf_test::SampleSaveData());
  switch (GetParam()) {
    case BrokenFile::CutShort:
      bytes.resize(bytes.size() / 2);
      break;
    case BrokenFile::AllOnes:
      // The length stays that of a valid file, so only the content is wrong.
      bytes.assign(bytes.size(), 0xFF);
      break;
    case BrokenFile::Empty:
      bytes.clear();
      break;
    case BrokenFile::TooLarge:
      // The front of the file is still a valid save and only zeros follow, so it is the size, one
      // byte over the limit, that gets the file refused.
      bytes.resize(Save::kLargestSaveFile + 1, 0);
      break;
  }
  WriteLegacyFile(bytes);
  StartAndSettle();
  // The text after the colon depends on what is wrong with the file, so only the start of the line
  // is compared.
  const std::vector<std::string> lines = log.Lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.rfind("The older save file is ignored: ", 0) == 0;
  }));
  EXPECT_TRUE(Weapons().empty());
  EXPECT_EQ(loadedCoins, 0);
  // A file that cannot be read must not turn saving off. Closing then writes the mark, and from
  // there on the store holds the game.
  EXPECT_TRUE(save().CanSave);
  session->Close();
  EXPECT_EQ(store.GetInt("KeeperSaveExist", 0), 1);
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenLegacyFileTest,
                         ::testing::Values(BrokenFile::CutShort, BrokenFile::AllOnes, BrokenFile::Empty,
                                           BrokenFile::TooLarge),
                         [](const auto& info) { return BrokenFileName(info.param); });

TEST_F(SaveTest, EntriesOfTheFileOutsideTheBoardAreSkipped) {
  SaveData legacy = nrbf_test::SampleSaveData();
  legacy.AllMinionsIndexes = {5, 505, -1, 6, 9};
  // Paired by position, tier 505, tier -1 and cell 16 are out of range, and cell 12 has no tier
  // beside it. That leaves tier 5 in cell 1 and tier 9 in cell 8. The coins still load, so bad
  // entries do not cost the rest of the file.
  legacy.AllMinionsCellsIndexes = {1, 2, 3, 16, 8, 12};
  legacy.LastUnlockedMinionIndex = 900;
  WriteLegacyFile(nrbf_test::BuildSaveDataFile(legacy));
  StartAndSettle();
  EXPECT_EQ(Weapons(), (std::vector<BoardEntry>{{5, 1}, {9, 8}}));
  EXPECT_TRUE(log.Contains("The older save lists 5 tiers for 6 cells; the unmatched entries are skipped"));
  EXPECT_TRUE(log.Contains("The older save's entry 1 (tier 505, cell 2) is out of range; skipped"));
  EXPECT_TRUE(log.Contains("The older save's LastUnlockedMinionIndex 900 is out of range; skipped"));
  EXPECT_DOUBLE_EQ(loadedCoins, legacy.TotalCoins);
}

// One bad stored value is logged and skipped; everything else of the save loads.
struct BadValueCase {
  const char* name;
  void (*spoil)(engine::MemoryPrefsStore&);
  const char* line;
  std::vector<BoardEntry> board;  // what comes back
  double coins;
};

class BadStoredValueTest : public SaveTest, public ::testing::WithParamInterface<BadValueCase> {};

// The same sound save is stored each time and one value is then spoiled. The star total of 2 is
// touched by no case, so it shows that the load went on past the bad value.
TEST_P(BadStoredValueTest, IsLoggedAndSkipped) {
  const BadValueCase& c = GetParam();
  StoreSave({{2, 0}, {4, 5}, {6, 10}}, "777");
  store.SetInt("TotalGems", 12);
  store.SetInt("TotalStars", 2);
  c.spoil(store);
  StartAndSettle();
  EXPECT_TRUE(log.Contains(c.line)) << c.line;
  EXPECT_EQ(Weapons(), c.board);
  EXPECT_EQ(loadedCoins, c.coins);
  EXPECT_EQ(gm().TotalStars, 2);
}

// Must stay equal to the board that the test above stores. It is what comes back whenever the
// spoiled value is not a single entry.
const std::vector<BoardEntry> kWhole = {{2, 0}, {4, 5}, {6, 10}};

// A bad count falls back to the entries that exist, a bad entry loses only itself, and a bad total
// is read as 0. Valid tiers end at 504 and valid cells at 15, so 505 and 16 are the first values
// past each end.
INSTANTIATE_TEST_SUITE_P(
    Values, BadStoredValueTest,
    ::testing::Values(
        BadValueCase{"NegativeCount", [](auto& s) { s.SetInt("AllMinionsCount", -1); },
                     "Stored value \"AllMinionsCount\" = -1 is out of range; reading the entries that exist", kWhole,
                     777},
        BadValueCase{"HugeCount", [](auto& s) { s.SetInt("AllMinionsCount", 2000000000); },
                     "Stored value \"AllMinionsCount\" = 2000000000 is out of range; reading the entries "
                     "that exist",
                     kWhole, 777},
        BadValueCase{"CountAsText", [](auto& s) { s.SetString("AllMinionsCount", "3"); },
                     "Stored value \"AllMinionsCount\" = \"3\" is not a whole number; read as the entries that exist",
                     kWhole, 777},
        BadValueCase{"TierTooHigh",
                     [](auto& s) { s.SetInt("AllMinionsIndexes1", 505); },
                     "Stored board entry 1 (tier 505, cell 5) cannot be restored; skipped",
                     {{2, 0}, {6, 10}},
                     777},
        BadValueCase{"NegativeTier",
                     [](auto& s) { s.SetInt("AllMinionsIndexes0", -3); },
                     "Stored board entry 0 (tier -3, cell 0) cannot be restored; skipped",
                     {{4, 5}, {6, 10}},
                     777},
        BadValueCase{"CellOutsideTheBoard",
                     [](auto& s) { s.SetInt("AllMinionsCellsIndexes2", 16); },
                     "Stored board entry 2 (tier 6, cell 16) cannot be restored; skipped",
                     {{2, 0}, {4, 5}},
                     777},
        BadValueCase{"MissingEntry",
                     [](auto& s) { s.DeleteKey("AllMinionsCellsIndexes1"); },
                     "Stored board entry 1 (tier 4, cell missing) cannot be restored; skipped",
                     {{2, 0}, {6, 10}},
                     777},
        BadValueCase{"CoinsNotANumber", [](auto& s) { s.SetString("TotalCoins", "12,5"); },
                     "Stored value \"TotalCoins\" = \"12,5\" is not a number; read as 0", kWhole, 0},
        BadValueCase{"CoinsOfTheWrongKind", [](auto& s) { s.SetInt("TotalCoins", 5); },
                     "Stored value \"TotalCoins\" = \"5\" is not a number; read as 0", kWhole, 0},
        BadValueCase{"LastTierOutOfRange", [](auto& s) { s.SetInt("LastUnlockedMinion", 9999); },
                     "Stored value \"LastUnlockedMinion\" = \"9999\" is outside 0 to 504; read as 0", kWhole, 777},
        BadValueCase{"GemsAsText", [](auto& s) { s.SetString("TotalGems", "12"); },
                     "Stored value \"TotalGems\" = \"12\" is not a whole number; read as 0", kWhole, 777}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike the other bad totals, which are read as 0, a negative value here turns into 65000. The
// rest of the save is not affected.
TEST_F(SaveTest, ANegativeGunPartCountBecomesSixtyFiveThousand) {
  StoreSave(kFiveWeapons);
  store.SetInt("TotalGold", -5);
  StartAndSettle();
  EXPECT_EQ(gm().TotalGold, 65000);
  EXPECT_EQ(Weapons(), kFiveWeapons);
}

TEST_F(SaveTest, XCoinsBeyondTheIntegerRangeKeepTheNearestEnd) {
  StartAndSettle();
  // The total is a double but is stored as an int, so 1e30 is cut to 2147483647 and a value that
  // is not a number becomes 0. Each check uses a default other than the expected result, so a
  // missing key cannot pass.
  gm().TotalGems = 1e30;
  save().SaveToKeeper();
  EXPECT_EQ(store.GetInt("TotalGems", 0), 2147483647);
  gm().TotalGems = std::nan("");
  save().SaveToKeeper();
  EXPECT_EQ(store.GetInt("TotalGems", -1), 0);
}

}  // namespace
