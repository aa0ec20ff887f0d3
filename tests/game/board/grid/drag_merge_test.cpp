/*
 * Plays whole drags on a running board through simulated pointer events and checks what they leave
 * in the cells, the weapons and the coin totals. A test places weapons by tier and cell index,
 * then either calls DragWeapon for a complete move or pairs Lift with its own PointerUp to look at
 * the state in mid-drag. Settle has to run before the final places are read. Totals that
 * production would change are read around the release instead.
 */
#include <cmath>

#include "engine/ui/event_system.h"
#include "game/board/grid/coins_produce.h"
#include "game/board/state/utilities.h"
#include "support/board_fixture.h"

namespace {

// Coins one weapon of a tier pays at one production tick. Ticks come every two seconds, so its
// share of the per-second rate is half of this.
double P(int tier) { return GameMath::GetCoinsAmountMinionProduce(tier); }

class DragMergeTest : public BoardFixture {
 protected:
  void SetUp() override {
    StartBoard();
    clicker().StopTimer();  // no drops in the middle of a move
  }
};

TEST_F(DragMergeTest, MergingTwoEqualWeaponsPaysAndMovesTheRate) {
  Place(3, 0);
  Place(3, 5);
  const double rate = gm().CoinsSec;
  Lift(CenterOfWeapon(0), CenterOfCell(5));
  // Read after the lift, so the difference holds just what the release pays and no coins that came
  // in while the pointer was moving.
  const double before = gm().TotalCoins;
  events().PointerUp(0, CenterOfCell(5));

  EXPECT_DOUBLE_EQ(gm().TotalCoins - before, P(3) + 2 * P(4)) << "the merged-away weapon once, the new one twice";
  // Two weapons of tier 3 leave the rate and one of tier 4 joins it; the division by 2 turns coins
  // per tick into coins per second.
  EXPECT_DOUBLE_EQ(gm().CoinsSec - rate, (P(4) - 2 * P(3)) / 2);
  Settle();
  ASSERT_EQ(WeaponsOn(5).size(), 1u);
  EXPECT_EQ(WeaponsOn(5)[0]->Index, 4);
  // Badges count from one, so tier index 4 reads "5".
  EXPECT_EQ(cell(5).NumberText->text, "5");
  EXPECT_TRUE(WeaponsOn(0).empty());
  EXPECT_TRUE(cell(0).IsEmpty);
  EXPECT_FALSE(cell(0).IsBadgeShown());
  EXPECT_FALSE(Minion::itemBeingDragged);
  EXPECT_EQ(minions().LastUnlockedMinion, 4);
  EXPECT_TRUE(clicker().isActivated) << "a merge frees a cell and starts the drop timer";
}

TEST_F(DragMergeTest, DifferentTiersSwapCells) {
  Minion* three = Place(3, 2);
  Minion* five = Place(5, 7);
  const double coins = gm().TotalCoins;
  DragWeapon(2, 7);
  Settle();
  EXPECT_EQ(WeaponIn(7), three);
  EXPECT_EQ(WeaponIn(2), five);
  EXPECT_EQ(three->GetCell(), &cell(7));
  EXPECT_EQ(five->GetCell(), &cell(2));
  EXPECT_EQ(cell(7).NumberText->text, "4");
  EXPECT_EQ(cell(2).NumberText->text, "6");
  EXPECT_EQ(three->transform().anchoredPosition, Minion::kRestPosition);
  EXPECT_EQ(gm().TotalCoins, coins);
  EXPECT_FALSE(cell(2).IsEmpty);
  EXPECT_FALSE(cell(7).IsEmpty);
}

TEST_F(DragMergeTest, LastTiersDoNotMergeButSwap) {
  // 504 is the last tier index, whose badge reads "max" instead of a number. Equal tiers normally
  // merge, so this pair shows that the tier limit is tested before the merge.
  Minion* a = Place(504, 1);
  Minion* b = Place(504, 3);
  const double rate = gm().CoinsSec;
  DragWeapon(1, 3);
  Settle();
  EXPECT_EQ(WeaponIn(3), a);
  EXPECT_EQ(WeaponIn(1), b);
  EXPECT_EQ(a->Index, 504);
  EXPECT_EQ(gm().CoinsSec, rate);
  EXPECT_EQ(cell(3).NumberText->text, "max");
}

TEST_F(DragMergeTest, MovingToAnEmptyCellFreesTheOldOne) {
  Minion* m = Place(2, 4);
  DragWeapon(4, 9);
  Settle();
  EXPECT_EQ(WeaponIn(9), m);
  EXPECT_FALSE(cell(9).IsEmpty);
  EXPECT_EQ(cell(9).NumberText->text, "3");
  EXPECT_TRUE(cell(9).IsBadgeShown());
  EXPECT_TRUE(cell(4).IsEmpty);
  EXPECT_FALSE(cell(4).IsBadgeShown());
  // Back to the fixed parts alone: neither the weapon nor anything the drag added stays under the
  // old cell.
  EXPECT_EQ(cell(4).gameObject()->childCount(), Cell::kFixedParts);
  EXPECT_EQ(cell(4).gameObject()->GetSiblingIndex(), 4) << "the raised cell is back in its place";
}

TEST_F(DragMergeTest, DroppingOnACrateOrOffTheBoardPutsTheWeaponBack) {
  Minion* m = Place(2, 4);
  CratesManager::Instance()->SpawnCrate(2, true);
  Seconds(1);
  int crateCell = -1;
  // The crate picks its own cell, so the test searches for it; a result of -1 must stop the test
  // before it is used as an index.
  for (int i = 0; i < Map::kCellCount; ++i)
    if (cell(i).Item() && cell(i).Item()->GetComponent<Crate>()) crateCell = i;
  ASSERT_GE(crateCell, 0);
  const engine::Vec2 start = m->transform().anchoredPosition;

  DragWeapon(4, crateCell);
  Settle();
  EXPECT_EQ(WeaponIn(4), m);
  EXPECT_EQ(m->transform().anchoredPosition, start);
  EXPECT_TRUE(cell(crateCell).Item()->GetComponent<Crate>());

  const engine::Vec2 below{360, 40};
  Lift(CenterOfWeapon(4), below);
  events().PointerUp(0, below);
  Settle();
  EXPECT_EQ(WeaponIn(4), m);
  EXPECT_EQ(m->transform().anchoredPosition, start);
}

TEST_F(DragMergeTest, ASecondFingerCancelsTheDrag) {
  Minion* m = Place(1, 0);
  Place(1, 1);
  Lift(CenterOfWeapon(0), CenterOfCell(6));
  EXPECT_EQ(Minion::itemBeingDragged.get(), m);
  // The second pointer lands away from the weapon. The state is checked after the first finger's
  // next move, so the test leaves open which of the two events ends the drag.
  events().PointerDown(1, {600, 100});
  events().PointerMove(0, CenterOfCell(1));
  EXPECT_FALSE(Minion::itemBeingDragged);
  EXPECT_FALSE(m->IsDragging());
  EXPECT_EQ(m->transform().anchoredPosition, Minion::kRestPosition);
  events().PointerUp(1, {600, 100});
  events().PointerMove(0, CenterOfCell(1));
  EXPECT_EQ(m->transform().anchoredPosition, Minion::kRestPosition) << "a cancelled drag no longer follows";
  // Cell 1 holds the same tier, so this release would merge the two if the drag were still alive.
  events().PointerUp(0, CenterOfCell(1));
  Settle();
  EXPECT_EQ(WeaponIn(0), m) << "no merge after a cancel";
  EXPECT_EQ(m->Index, 1);
  EXPECT_EQ(WeaponsOn(1).size(), 1u);
}

TEST_F(DragMergeTest, ADragThatStartsOnTheBadgeMovesTheWeapon) {
  Minion* m = Place(0, 10);
  const engine::Vec2 badge = engine::CenterOf(cell(10).NumberImage->gameObject());
  Lift(badge, CenterOfCell(11));
  EXPECT_TRUE(m->IsDragging());
  events().PointerUp(0, CenterOfCell(11));
  Settle();
  EXPECT_EQ(WeaponIn(11), m);
  EXPECT_TRUE(cell(10).IsEmpty);
  EXPECT_EQ(cell(10).NumberImage->gameObject()->GetChild(0)->name(), "MinionDraggingHelper")
      << "the helper is back under its badge";
}

TEST_F(DragMergeTest, TheLiftedWeaponHighlightsItsTwins) {
  Place(6, 0);
  Place(6, 8);
  Place(7, 9);
  // Held over an empty cell, so the highlight in cell 8 comes from the matching tier and not from
  // hovering. The source cell must not count as its own twin.
  Lift(CenterOfWeapon(0), CenterOfCell(4));
  EXPECT_TRUE(cell(8).SelectedGO->activeSelf());
  EXPECT_FALSE(cell(9).SelectedGO->activeSelf());
  EXPECT_FALSE(cell(0).SelectedGO->activeSelf());
  EXPECT_FALSE(cell(0).IsBadgeShown()) << "the source badge hides while lifted";
  events().PointerUp(0, CenterOfCell(4));
  EXPECT_FALSE(cell(8).SelectedGO->activeSelf());
}

TEST_F(DragMergeTest, GunPartsRaiseEveryTick) {
  gm().TotalGold = 1000;
  Minion* m = Place(0, 0);
  // Just past one two-second tick, so the popup text has been written as well as the static one.
  Seconds(2.05);
  EXPECT_DOUBLE_EQ(m->GetProduceCoinsValue(), 38.5);
  EXPECT_EQ(cell(0).StaticCoinsProduceText->text, Utilities::NiceCurrencyFormat(38.5, 2));
  EXPECT_EQ(cell(0).CoinsProduce->coinsAmountText->text, "+" + Utilities::NiceCurrencyFormat(38.5, 2));
}

TEST_F(DragMergeTest, ProductionTickPaysEveryWeaponEveryTwoSeconds) {
  Place(0, 0);
  Place(5, 3);
  Seconds(2.1);  // past the first tick; the placings paid on their own
  const double before = gm().TotalCoins;
  // A window as long as the interval holds one tick whatever its phase, so each weapon is counted
  // once.
  Seconds(2);
  EXPECT_DOUBLE_EQ(gm().TotalCoins - before, P(0) + P(5));
}

}  // namespace
