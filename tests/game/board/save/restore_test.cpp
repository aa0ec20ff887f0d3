/*
 * Loads saved weapons straight into a running board, without a store or a file, and checks where
 * and when they land. LoadMinionsOnStart takes a list of tiers and a list of cells matched by
 * position. Cells before Map::kFirstLateCell fill within two frames, the later ones about a second
 * after, so the tests advance time before they look. Pairs that cannot be placed must be logged
 * and must not disturb the others.
 */
#include <algorithm>

#include "support/board_fixture.h"

namespace {

class RestoreTest : public BoardFixture {
 protected:
  void SetUp() override {
    StartBoard();
    clicker().StopTimer();
  }
  int WeaponCount() { return static_cast<int>(minions().MinionEntries().size()); }
};

TEST_F(RestoreTest, SavedWeaponsReturnToTheirCellsAndTheLateCellsASecondLater) {
  const double rate = gm().CoinsSec;
  minions().LoadMinionsOnStart({4, 0, 9, 2}, {0, 11, 12, 15});
  Frames(2);
  EXPECT_EQ(WeaponIn(0)->Index, 4);
  EXPECT_EQ(WeaponIn(11)->Index, 0);
  EXPECT_EQ(WeaponIn(12), nullptr);
  Seconds(1);
  EXPECT_EQ(WeaponIn(12)->Index, 9);
  EXPECT_EQ(WeaponIn(15)->Index, 2);
  // Each restored weapon adds half of what its tier produces to the coin rate, on top of the rate
  // before loading. The late ones must be counted too, so this is checked last.
  double expected = rate;
  for (int tier : {4, 0, 9, 2}) expected += GameMath::GetCoinsAmountMinionProduce(tier) * 0.5;
  EXPECT_DOUBLE_EQ(gm().CoinsSec, expected);
}

TEST_F(RestoreTest, NothingLandsInALateCellBeforeItsSavedWeaponIsBack) {
  std::vector<int32_t> tiers, cells;
  for (int i = 0; i < Map::kCellCount; ++i) {
    tiers.push_back(i);
    cells.push_back(i);
  }
  minions().LoadMinionsOnStart(tiers, cells);
  Frames(2);
  // All 16 cells are spoken for, but the late ones still look empty at this moment. The crate must
  // not take one of them, or the weapon saved there would find its cell taken.
  CratesManager::Instance()->SpawnCrate(3, true);
  Seconds(1.2);
  for (int i = Map::kFirstLateCell; i < Map::kCellCount; ++i) EXPECT_EQ(WeaponIn(i)->Index, i);
  EXPECT_TRUE(CratesManager::Instance()->CrateEntries().empty());
  for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("the cell is taken"), std::string::npos) << line;
}

TEST_F(RestoreTest, PairsOutsideTheCatalogueOrTheBoardAreLoggedAndSkipped) {
  // Five of the six pairs break one bound each: tiers 600, 505 and -1, and cells 16 and -4. Only
  // tier 7 in cell 5 is left.
  minions().LoadMinionsOnStart({600, 3, -1, 2, 505, 7}, {3, 16, 0, -4, 1, 5});
  Seconds(1.5);
  for (const char* line : {"Skipped a saved weapon: tier 600, cell 3", "Skipped a saved weapon: tier 3, cell 16",
                           "Skipped a saved weapon: tier -1, cell 0", "Skipped a saved weapon: tier 2, cell -4",
                           "Skipped a saved weapon: tier 505, cell 1"})
    EXPECT_TRUE(log.Contains(line)) << line;
  EXPECT_EQ(WeaponCount(), 1);
  EXPECT_EQ(WeaponIn(5)->Index, 7);
  EXPECT_TRUE(cell(3).IsEmpty);
}

TEST_F(RestoreTest, ListsOfDifferentLengthsRestoreTheCompletePairs) {
  // Tier 1 goes to cell 4 and tier 2 to cell 5; tier 3 has no cell and is dropped.
  minions().LoadMinionsOnStart({1, 2, 3}, {4, 5});
  Seconds(0.2);
  EXPECT_EQ(WeaponCount(), 2);
  EXPECT_TRUE(log.Contains("Saved weapons: 3 tiers for 2 cells"));
}

TEST_F(RestoreTest, TheBoardListsWeaponsAndCratesForTheSave) {
  minions().LoadMinionsOnStart({4, 6}, {2, 9});
  CratesManager::Instance()->SpawnCrate(3, true);
  Seconds(0.6);
  auto weapons = minions().MinionEntries();
  std::sort(weapons.begin(), weapons.end(), [](auto& a, auto& b) { return a.cellIndex < b.cellIndex; });
  EXPECT_EQ(weapons, (std::vector<BoardEntry>{{4, 2}, {6, 9}}));
  const auto crates = CratesManager::Instance()->CrateEntries();
  ASSERT_EQ(crates.size(), 1u);
  EXPECT_EQ(crates[0].tier, 3);
  // The test does not fix the crate's cell, it only requires one that no weapon holds.
  EXPECT_NE(crates[0].cellIndex, 2);
  EXPECT_NE(crates[0].cellIndex, 9);
}

}  // namespace
