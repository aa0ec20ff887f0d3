/*
 * Checks the countdown that drops weapons onto the board: how its interval is worked out, how it
 * repeats, and how it stops on a full board and resumes when a merge frees a cell. The tests let
 * simulated time run to just before and just after an expected moment and count the weapons on
 * either side.
 */
#include "support/board_fixture.h"

namespace {

class DropTimerTest : public BoardFixture {
 protected:
  void SetUp() override { StartBoard(); }
  int WeaponCount() { return static_cast<int>(minions().MinionEntries().size()); }
  // Every cell but one holds a weapon of its own tier; the last two share one.
  void FillBoardWithOnePair() {
    for (int i = 0; i < 14; ++i) Place(20 + i, i);
    Place(5, 14);
    Place(5, 15);
  }
};

TEST_F(DropTimerTest, TheIntervalFollowsTheFasterBoxesLevelAndTheTicket) {
  struct Case {
    int level;
    bool ticket;
    float interval;
  };
  // The expected values fit 8 - 0.1 * (level + 1), halved by the ticket: level 10 gives 6.9, level
  // 0 with the ticket 7.9 / 2 = 3.95, and level -1 the full 8.
  for (const Case& c : {Case{0, false, 7.9f}, Case{10, false, 6.8999996f}, Case{0, true, 3.95f}, Case{-1, false, 8},
                        Case{-1, true, 4}}) {
    clicker().fasterTicketActivated = c.ticket;
    clicker().DecreaseTimer(c.level);
    EXPECT_FLOAT_EQ(clicker().destinationSeconds, c.interval) << "level " << c.level << " ticket " << c.ticket;
  }
  clicker().fasterTicketActivated = false;
  clicker().DecreaseTimer(0);
  clicker().OnFasterWeaponDropTicketActivate();
  EXPECT_FLOAT_EQ(clicker().destinationSeconds, 3.95f);
  EXPECT_TRUE(clicker().x2Text->activeSelf());
  clicker().OnFasterWeaponDropTicketEffectEnds();
  EXPECT_FLOAT_EQ(clicker().destinationSeconds, 7.9f);
  EXPECT_FALSE(clicker().x2Text->activeSelf());
}

TEST_F(DropTimerTest, AFinishedTutorialDropsAWeaponEveryInterval) {
  EXPECT_TRUE(clicker().isActivated);
  EXPECT_FLOAT_EQ(clicker().destinationSeconds, 7.9f);
  Seconds(7.7);
  EXPECT_EQ(WeaponCount(), 0);
  // 8.3 s in all, 0.4 s into the second interval, so the bar stands near 0.05. Another 7.9 s
  // reaches 16.2 s, past the second drop at 15.8 s.
  Seconds(0.6);
  EXPECT_EQ(WeaponCount(), 1);
  EXPECT_EQ(minions().MinionEntries()[0].tier, 0);
  EXPECT_GT(clicker().SliderImg->fillAmount, 0.f);
  EXPECT_LT(clicker().SliderImg->fillAmount, 0.2f) << "the bar starts again";
  Seconds(7.9);
  EXPECT_EQ(WeaponCount(), 2);
}

TEST_F(DropTimerTest, AFullBoardStopsTheTimerUntilAMerge) {
  clicker().StopTimer();
  FillBoardWithOnePair();
  ASSERT_FALSE(map().IsFreeCellAvailable());
  clicker().StartTimer();
  Seconds(8);
  EXPECT_FALSE(clicker().isActivated);
  EXPECT_EQ(clicker().SliderImg->fillAmount, 1.f);
  EXPECT_EQ(WeaponCount(), 16);
  Seconds(10);
  EXPECT_EQ(WeaponCount(), 16) << "nothing drops while the board is full";

  DragWeapon(14, 15);
  // Checked before Settle, while the countdown still holds its full interval.
  EXPECT_TRUE(clicker().isActivated);
  EXPECT_FLOAT_EQ(clicker().currTimer, clicker().destinationSeconds);
  Settle();
  EXPECT_EQ(WeaponCount(), 15);
  Seconds(8.3);
  EXPECT_EQ(WeaponCount(), 16);
  ASSERT_NE(WeaponIn(14), nullptr) << "the freed cell took the drop";
  EXPECT_EQ(WeaponIn(14)->Index, 0);
}

TEST_F(DropTimerTest, FillingEmptyCellsStartsASecondLater) {
  clicker().StopTimer();
  // With one gap left, the crate can only go to cell 7. The differing tiers keep the other cells
  // from offering a merge.
  for (int i = 0; i < Map::kCellCount; ++i)
    if (i != 7) Place(20 + i, i);
  CratesManager::Instance()->FillEmptyCells();
  auto crateIn7 = [this]() -> Crate* {
    engine::GameObject* item = cell(7).Item();
    return item ? item->GetComponent<Crate>() : nullptr;
  };
  Seconds(0.9);
  EXPECT_EQ(crateIn7(), nullptr);
  // 1.5 s in all, so the two checks bracket the one-second delay.
  Seconds(0.6);
  ASSERT_NE(crateIn7(), nullptr) << "the empty cell took a crate";
  EXPECT_EQ(crateIn7()->MinionIndex, 0) << "the crate tier";
  EXPECT_EQ(WeaponCount(), 15);
}

}  // namespace
