/*
 * Checks the layout of the phone board and of the tablet board with its hidden last cell, the
 * numbers on the badges, and the queries that look for free cells and equal weapons. Tests start a
 * board through the fixture with chosen options and then read the map, its cells and the settings
 * directly. Where counts matter the drop timer is stopped, since a weapon dropped in mid-test
 * would change them. One test sets IsEmpty by hand so that the flag disagrees with what stands in
 * the cell.
 */
#include "game/board/grid/cell_number_color.h"
#include "game/board/grid/map_settings.h"
#include "game/board/tutorial/tutorial_manager.h"
#include "support/board_fixture.h"

namespace {

class BoardLayoutTest : public BoardFixture {};

TEST_F(BoardLayoutTest, APhoneShowsSixteenCellsInFourColumns) {
  StartBoard();
  const MapSettings& settings = *MapSettings::Instance();
  EXPECT_EQ(settings.DeviceType, DeviceType::Phone);
  EXPECT_LT(MapSettings::DeviceDiagonalSizeInInches(), 6.5f);
  ASSERT_EQ(map().Cells.size(), 16u);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(cell(i).CellIndex, i);
    EXPECT_EQ(cell(i).gameObject()->GetSiblingIndex(), i);
    // Weapons and crates are added to a cell as further children, so this count means that nothing
    // stands there yet.
    EXPECT_EQ(cell(i).gameObject()->childCount(), Cell::kFixedParts);
    EXPECT_TRUE(cell(i).IsEmpty);
    EXPECT_TRUE(cell(i).gameObject()->activeSelf());
  }
  EXPECT_EQ(map().grid->constraintCount, 4);
  EXPECT_EQ(map().GetFreeCellsCount(), 16);
  // Board order runs left to right, then down.
  EXPECT_LT(CenterOfCell(0).x, CenterOfCell(1).x);
  // y grows upwards, and with four columns cell 4 begins the second row.
  EXPECT_GT(CenterOfCell(0).y, CenterOfCell(4).y);
}

TEST_F(BoardLayoutTest, ATabletHidesTheLastCellAndNeverFillsIt) {
  GameOptions options = DefaultOptions();
  options.tablet = true;
  StartBoard(options);
  EXPECT_GT(MapSettings::DeviceDiagonalSizeInInches(), MapSettings::kTabletDiagonalInches);
  EXPECT_FLOAT_EQ(engine::RectTransform::CanvasWidth(), 960) << "a tablet's canvas has its own shape";
  EXPECT_EQ(MapSettings::Instance()->DeviceType, DeviceType::Tablet);
  EXPECT_EQ(map().grid->constraintCount, 5);
  EXPECT_FALSE(cell(15).gameObject()->activeSelf());
  // The hidden cell is marked as taken, which keeps it out of the free count below: 15 of 16.
  EXPECT_FALSE(cell(15).IsEmpty);
  EXPECT_EQ(map().GetFreeCellsCount(), 15);

  // The saved weapon names the hidden cell, and the fifteen crates then compete with it for the
  // fifteen visible ones.
  minions().LoadMinionsOnStart({3}, {15});
  for (int i = 0; i < 15; ++i) CratesManager::Instance()->SpawnCrate(1, true);
  Seconds(20);
  EXPECT_TRUE(WeaponsOn(15).empty());
  // Item() may be null here, so it is tested before the component is asked for.
  EXPECT_FALSE(cell(15).Item() && cell(15).Item()->GetComponent<Crate>());
  EXPECT_FALSE(cell(15).IsEmpty);
  // The board filled up before the saved weapon could move off the hidden cell: it waits, and stays saved.
  EXPECT_TRUE(
      log.Contains("Saved weapon of tier 3 in cell 15: the cell is taken and no cell is free; kept for the "
                   "next free cell"));
  // The entry keeps its tier and its old cell number while it waits.
  EXPECT_EQ(minions().KeptSavedMinions(), (std::vector<BoardEntry>{{3, 15}}));
  EXPECT_FALSE(map().IsFreeCellAvailable());
}

TEST_F(BoardLayoutTest, TheSimpleVersionFreesTheLastTabletCellAfterASecond) {
  GameOptions options = DefaultOptions();
  options.tablet = true;
  options.simple = true;
  StartBoard(options);
  EXPECT_FALSE(cell(15).gameObject()->activeSelf());
  // Just past the one-second delay after which the cell is shown and the grid gets its final cell
  // size.
  Seconds(1.1);
  EXPECT_TRUE(cell(15).gameObject()->activeSelf());
  EXPECT_TRUE(cell(15).IsEmpty);
  EXPECT_FLOAT_EQ(map().grid->cellSize.x, 101.5f);
}

TEST_F(BoardLayoutTest, ThePhoneGridOfTheRegularVersionSitsFiveUp) {
  StartBoard();
  Seconds(1.1);
  EXPECT_EQ(map().grid->transform().anchoredPosition, (engine::Vec2{0, 5}));
  EXPECT_FLOAT_EQ(map().grid->cellSize.x, 165);
  EXPECT_TRUE(map().grid->enabled());
}

TEST_F(BoardLayoutTest, BadgesShowTheTierNumberAndColour) {
  StartBoard();
  struct Case {
    int tier;
    const char* text;
    const char* sprite;
  };
  // The badge shows tier + 1 and the sprites repeat every 12 tiers: 503 = 41 * 12 + 11 gives
  // badge_11, and 504 = 42 * 12 gives badge_0. Tier 504 shows a word in place of its number.
  for (const Case& c : {Case{0, "1", "badge_0"}, Case{11, "12", "badge_11"}, Case{12, "13", "badge_0"},
                        Case{503, "504", "badge_11"}, Case{504, "max", "badge_0"}}) {
    cell(0).DisplayNumber(c.tier);
    EXPECT_EQ(cell(0).NumberText->text, c.text) << c.tier;
    EXPECT_EQ(cell(0).NumberImage->sprite, c.sprite) << c.tier;
    EXPECT_EQ(cell(0).MinionIndex, c.tier);
  }
  EXPECT_TRUE(cell(0).IsBadgeShown());
  cell(0).HideNumber(&cell(0));
  EXPECT_FALSE(cell(0).IsBadgeShown());
  // 505 = 42 * 12 + 1 still follows the cycle, but 516 = 43 * 12 is out of range and gives an
  // empty name and a log line.
  EXPECT_EQ(CellNumberColor::Instance()->GetSprite(505), "badge_1");
  EXPECT_EQ(CellNumberColor::Instance()->GetSprite(516), "");
  EXPECT_TRUE(log.Contains("CellNumberColor:: wrong index, it should never happens"));
}

TEST_F(BoardLayoutTest, FreeCellQueriesFollowTheTutorial) {
  StartPastTutorial();
  Frames(1);
  clicker().StopTimer();
  Place(2, 0);
  cell(0).IsEmpty = true;  // marked free while its weapon still stands there
  // Cell 0 is left as the one candidate, so the random pick has a known result.
  for (int i = 1; i < 16; ++i) cell(i).IsEmpty = false;
  EXPECT_TRUE(map().IsFreeCellAvailable());
  EXPECT_EQ(map().GetRndFreeCellTransform(), nullptr) << "a finished tutorial counts children";
  // From here the pick goes by the flag alone: it returns cell 0 although a weapon stands there,
  // and null once the flag is cleared.
  TutorialManager::Instance()->currentStep = 3;
  EXPECT_EQ(map().GetRndFreeCellTransform(), &cell(0)) << "while the tutorial runs every cell counts as empty";
  cell(0).IsEmpty = false;
  EXPECT_FALSE(map().IsFreeCellAvailable());
  EXPECT_EQ(map().GetRndFreeCellTransform(), nullptr);
}

TEST_F(BoardLayoutTest, SameTierCountsForTheWeaponBoxes) {
  StartBoard();
  clicker().StopTimer();
  // This query holds for no match at all and for a single pair, and fails for three of a tier or
  // for two pairs. The one below it needs at least one pair.
  EXPECT_TRUE(map().HaveThreeOrLessTheSameMinionsOnMap());
  EXPECT_FALSE(map().HaveTheSameMinionsOnMap());
  Place(3, 0);
  Place(3, 1);
  EXPECT_TRUE(map().HaveThreeOrLessTheSameMinionsOnMap());
  EXPECT_TRUE(map().HaveTheSameMinionsOnMap());
  Place(3, 2);
  EXPECT_FALSE(map().HaveThreeOrLessTheSameMinionsOnMap());
  // Back to one pair of tier 3; the pair of tier 4 added next makes the query fail just as the
  // triple did.
  engine::Destroy(WeaponIn(2)->gameObject());
  Settle();
  Place(4, 5);
  Place(4, 6);
  EXPECT_FALSE(map().HaveThreeOrLessTheSameMinionsOnMap()) << "two pairs";
}

}  // namespace
