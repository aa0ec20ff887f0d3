/*
 * Damages cells by hand and checks that the board puts them right within about two seconds. A
 * cell's IsEmpty flag, its badge and its content should agree; a test breaks that agreement, lets
 * 2.1 s pass and looks at what was restored or removed. The drop timer is stopped so that no new
 * weapon lands in the cell under test.
 */
#include "support/board_fixture.h"

namespace {

class CellRepairTest : public BoardFixture {
 protected:
  void SetUp() override {
    StartBoard();
    clicker().StopTimer();
  }
};

TEST_F(CellRepairTest, AnOccupiedCellWhoseWeaponVanishedGetsItBack) {
  Minion* lost = Place(6, 5);
  // Only the weapon is removed; the flag and the badge are left as they were. That is the
  // difference from the next test, where no badge tells a tier and the cell is simply freed.
  engine::Destroy(lost->gameObject());
  Settle();
  ASSERT_EQ(cell(5).gameObject()->childCount(), Cell::kFixedParts);
  ASSERT_FALSE(cell(5).IsEmpty);
  Seconds(2.1);
  EXPECT_TRUE(log.Contains("FIX EMPTY CELL BUG. CELL #5"));
  ASSERT_NE(WeaponIn(5), nullptr);
  EXPECT_EQ(WeaponIn(5)->Index, 6);
  EXPECT_FALSE(cell(5).IsEmpty);
}

TEST_F(CellRepairTest, AnOccupiedCellWithoutBadgeOrContentIsFreed) {
  cell(9).IsEmpty = false;
  Seconds(2.1);
  EXPECT_TRUE(cell(9).IsEmpty);
  EXPECT_FALSE(log.Contains("FIX EMPTY CELL BUG. CELL #9"));
  EXPECT_EQ(WeaponIn(9), nullptr);
}

TEST_F(CellRepairTest, ACellWithTwoWeaponsLosesTheLowerOne) {
  Minion* keep = Place(8, 3);
  // The flag now says empty while the weapon is still there, so the spawn below must not go by the
  // flag alone.
  cell(3).IsEmpty = true;
  minions().SpawnMinionExecute(&cell(3), cell(3).gameObject(), 2, 0, true);
  Frames(2);
  EXPECT_EQ(WeaponsOn(3).size(), 1u) << "a spawn into a cell that is not really empty does nothing";
  cell(3).IsEmpty = false;

  // A second weapon in the same cell, as an interrupted move could leave it.
  engine::GameObject* twin = engine::Instantiate(*minions().MinionPrefab, cell(3).gameObject());
  // Tier 2 against the first weapon's 8, so it is the twin that has to go.
  twin->GetComponent<Minion>()->Index = 2;
  Settle();
  ASSERT_EQ(WeaponsOn(3).size(), 2u);
  Seconds(2.1);
  ASSERT_EQ(WeaponsOn(3).size(), 1u);
  EXPECT_EQ(WeaponsOn(3)[0], keep);
}

TEST_F(CellRepairTest, NothingIsRepairedWhileAWeaponIsDragged) {
  Seconds(1.5);  // the board's layout settles a second after start
  Minion* m = Place(1, 2);
  Place(4, 6);
  // A point 30 units below the centre, so that letting go there leaves the weapon in its own cell.
  const engine::Vec2 ownCell = CenterOfCell(2) - engine::Vec2{0, 30};
  Lift(CenterOfWeapon(2), ownCell);
  // Cell 6 is damaged in mid-drag. The same 2.1 s that repair nothing now are enough once the
  // finger is up.
  engine::Destroy(WeaponIn(6)->gameObject());
  Seconds(2.1);
  EXPECT_FALSE(log.Contains("FIX EMPTY CELL BUG. CELL #6"));
  events().PointerUp(0, ownCell);
  Seconds(2.1);
  EXPECT_TRUE(log.Contains("FIX EMPTY CELL BUG. CELL #6"));
  EXPECT_EQ(m->GetCell(), &cell(2));
}

}  // namespace
