/*
 * Follows a crate from its spawn to the weapon inside it. A crate takes its cell at once, lands
 * with a shadow beside it, and reacts to a tap only when the shadow is gone; the tap then puts a
 * weapon of its tier in its place. The landing cell is not known beforehand, so tests read it from
 * CrateEntries and use that index from then on.
 */
#include "support/board_fixture.h"

namespace {

class CrateTest : public BoardFixture {
 protected:
  void SetUp() override {
    StartBoard();
    clicker().StopTimer();
  }
  // Null both when the cell has no item and when its item is something other than a crate.
  Crate* CrateOn(int cellIndex) {
    engine::GameObject* item = cell(cellIndex).Item();
    return item ? item->GetComponent<Crate>() : nullptr;
  }
  int CrateCell() {
    // Returns in the first pass, so this gives the cell of the first entry, or -1 when there are
    // no crates.
    for (const BoardEntry& e : CratesManager::Instance()->CrateEntries()) return e.cellIndex;
    return -1;
  }
};

TEST_F(CrateTest, ATappedCrateOpensIntoItsTier) {
  CratesManager::Instance()->SpawnCrate(7, true);
  const int at = CrateCell();
  ASSERT_GE(at, 0);
  EXPECT_FALSE(cell(at).IsEmpty);
  EXPECT_TRUE(log.Contains("SpawnSecondBoxIfAvailable"));
  Seconds(0.6);
  ASSERT_NE(CrateOn(at), nullptr) << "landed alone once its shadow is gone";
  EXPECT_EQ(CratesManager::Instance()->CrateEntries(), (std::vector<BoardEntry>{{7, at}}));

  const double rate = gm().CoinsSec;
  events().Tap(engine::CenterOf(CrateOn(at)->gameObject()));
  Settle();
  EXPECT_TRUE(CratesManager::Instance()->CrateEntries().empty());
  Seconds(0.3);
  // The opening flash may still be in the cell, so WeaponIn is asked only after another second.
  ASSERT_NE(WeaponsOn(at).size(), 0u);
  EXPECT_EQ(WeaponsOn(at)[0]->Index, 7);
  EXPECT_EQ(cell(at).NumberText->text, "8");
  // The rate is per second while a weapon pays every two seconds, so it adds half of its produce.
  EXPECT_DOUBLE_EQ(gm().CoinsSec - rate, GameMath::GetCoinsAmountMinionProduce(7) / 2);
  Seconds(1);
  ASSERT_NE(WeaponIn(at), nullptr) << "the opening flash has left the cell";
  EXPECT_EQ(WeaponIn(at)->Index, 7);
}

TEST_F(CrateTest, ATapWhileTheCrateIsStillLandingIsIgnored) {
  CratesManager::Instance()->SpawnCrate(2, true);
  const int at = CrateCell();
  ASSERT_GE(at, 0);
  // Four frames are too few for the landing to end, so crate and shadow both stand on top of the
  // fixed parts.
  Frames(4);
  ASSERT_GT(cell(at).gameObject()->childCount(), Cell::kFixedParts + 1) << "the shadow is still there";
  engine::GameObject* crate = cell(at).gameObject()->GetChild(Cell::kContentPosition);
  ASSERT_TRUE(crate->GetComponent<Crate>());
  events().Tap(engine::CenterOf(crate));
  Settle();
  EXPECT_EQ(CratesManager::Instance()->CrateEntries(), (std::vector<BoardEntry>{{2, at}})) << "the crate stays";
  Seconds(0.6);
  events().Tap(engine::CenterOf(CrateOn(at)->gameObject()));
  Seconds(1);
  ASSERT_NE(WeaponIn(at), nullptr);
  EXPECT_EQ(WeaponIn(at)->Index, 2);
}

TEST_F(CrateTest, NoCrateLandsOnAFullBoard) {
  // Tier i goes into cell i, so no two weapons match and all 16 cells are taken. A count of 16
  // afterwards shows that the crate displaced none of them.
  for (int i = 0; i < Map::kCellCount; ++i) Place(i, i);
  CratesManager::Instance()->SpawnCrate(3, true);
  Settle();
  EXPECT_TRUE(CratesManager::Instance()->CrateEntries().empty());
  EXPECT_EQ(minions().MinionEntries().size(), 16u);
}

}  // namespace
