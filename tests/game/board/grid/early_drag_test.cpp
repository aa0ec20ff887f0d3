/*
 * Starts a board from a store that holds two equal weapons, waits for the time given as the test
 * parameter and drags one weapon onto the other. The ten moments lie between 0.5 s and 4 s after
 * the start, several of them close to the layout check.
 */
#include "support/board_fixture.h"
#include "support/case_name.h"

class EarlyDragTest : public BoardFixture, public ::testing::WithParamInterface<double> {};

// A merge works whenever the player makes it, also while the board's layout check runs 1 s after start.
TEST_P(EarlyDragTest, MergeAtAnyMomentAfterStart) {
  // The store is filled before StartBoard, so the board comes up with two weapons of tier 0, in
  // cells 0 and 1.
  store.SetString("TotalCoins", "100");
  store.SetInt("KeeperSaveExist", 1);
  store.SetInt("AllMinionsCount", 2);
  store.SetInt("AllMinionsIndexes0", 0);
  store.SetInt("AllMinionsIndexes1", 0);
  store.SetInt("AllMinionsCellsIndexes0", 0);
  store.SetInt("AllMinionsCellsIndexes1", 1);
  StartBoard();
  Seconds(GetParam());
  ASSERT_NE(WeaponIn(0), nullptr);
  ASSERT_NE(WeaponIn(1), nullptr);
  DragWeapon(0, 1);
  Seconds(0.5);
  ASSERT_NE(WeaponIn(1), nullptr);
  EXPECT_EQ(WeaponIn(1)->Index, 1) << "at " << engine::Time::time();
}

INSTANTIATE_TEST_SUITE_P(Moments, EarlyDragTest, ::testing::Values(0.5, 0.7, 0.8, 0.9, 1.5, 1.9, 2.1, 2.3, 2.6, 4.0),
                         [](const auto& info) { return "At" + CaseName(info.param) + "s"; });
