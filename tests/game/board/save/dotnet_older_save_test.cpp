// The older save file as .NET's own BinaryFormatter wrote it, read through the real scene on a
// phone and on a tablet (whose last cell is hidden): the whole game comes back, and stays after the
// store takes over.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/number_text.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/save/save.h"
#include "game/board/shop/shop.h"
#include "game/board/state/game_manager.h"
#include "game/progression/achievements/achievements.h"
#include "support/dotnet_fixtures.h"
#include "support/game_fixture.h"

namespace {

// What tools/dotnet_fixtures/DotNetFixtures.cs put into the file.
const std::vector<BoardEntry> kBoard = {{3, 0},  {3, 1},  {5, 2},   {7, 3},   {8, 4},   {10, 5},  {12, 6},  {14, 7},
                                        {15, 8}, {17, 9}, {18, 10}, {20, 11}, {22, 12}, {24, 13}, {26, 14}, {28, 15}};
// Index i holds the count for shop item i and is stored under BoughtKey(i + 1): the first entry,
// 14, belongs to key number 1, the last, 1, to key number 12.
const std::vector<int32_t> kPurchases = {14, 8, 6, 5, 4, 3, 3, 2, 2, 1, 1, 1};
constexpr double kCoins = 987654321.5;
constexpr int32_t kLastUnlocked = 30;

struct AchievementState {
  AchievementsEnum achievement;
  int32_t level;
  int32_t points;
  // Compared with rewardAvailable(): a reward has been reached but not yet collected.
  bool waiting;
};
// LittleFarmer is left out: the weapons' payouts count on while the test runs.
const std::vector<AchievementState> kAchievements = {
    {AchievementsEnum::MergeExplorer, 2, 30, false}, {AchievementsEnum::NoviceMerger, 1, 120, true},
    {AchievementsEnum::TinySpender, 1, 49, false},   {AchievementsEnum::GottaTapFast, 0, 12, false},
    {AchievementsEnum::Unpacker, 1, 75, true},       {AchievementsEnum::MysteryHero, 0, 2, false}};

// Takes its own copy to sort, since the manager may list the weapons in another order than the
// fixture. Cell indexes in kBoard are unique, so the sorted order is fixed.
std::vector<BoardEntry> ByCell(std::vector<BoardEntry> entries) {
  std::sort(entries.begin(), entries.end(),
            [](const BoardEntry& a, const BoardEntry& b) { return a.cellIndex < b.cellIndex; });
  return entries;
}

struct Device {
  const char* name;
  bool tablet;
};

class DotNetOlderSaveTest : public GameFixture, public ::testing::WithParamInterface<Device> {
 protected:
  GameOptions Options() const {
    GameOptions options = DefaultOptions();
    options.tablet = GetParam().tablet;
    return options;
  }
  // Runs once after the older file is read and once after the restart, so it checks only values
  // that stay the same while the game runs; coins are compared separately in the test.
  void ExpectTheWholeGame() {
    const MinionsManager& minions = *MinionsManager::Instance();
    if (GetParam().tablet) {
      // The hidden last cell cannot show its weapon; it waits for a free cell and stays saved.
      EXPECT_EQ(ByCell(minions.MinionEntries()), std::vector<BoardEntry>(kBoard.begin(), kBoard.end() - 1));
      // On the tablet this is {28, 15}: weapon 28 must be held back for cell 15, not dropped and
      // not moved to another cell.
      EXPECT_EQ(minions.KeptSavedMinions(), std::vector<BoardEntry>{kBoard.back()});
    } else {
      EXPECT_EQ(ByCell(minions.MinionEntries()), kBoard);
      EXPECT_TRUE(minions.KeptSavedMinions().empty());
    }
    EXPECT_EQ(minions.LastUnlockedMinion, kLastUnlocked);
    Shop& shop = *Shop::Instance();
    for (size_t i = 0; i < kPurchases.size(); ++i) {
      EXPECT_EQ(shop.ItemAt(i)->HowManyBought, kPurchases[i]) << "shop item " << i;
      // The shop object and the store must agree. The default of -1 cannot equal a real count, so
      // a key that was never written fails the check.
      EXPECT_EQ(store.GetInt(MinionItem::BoughtKey(static_cast<int32_t>(i) + 1), -1), kPurchases[i]);
    }
    for (const AchievementState& expected : kAchievements) {
      const auto& list = Achievements::Instance()->AchievementsLst;
      const auto a = std::find_if(list.begin(), list.end(),
                                  [&](const Achievement& e) { return e.achievementsEnum == expected.achievement; });
      // Stops this helper before the end iterator is dereferenced below.
      ASSERT_NE(a, list.end());
      SCOPED_TRACE(Achievements::PointsKey(expected.achievement));
      EXPECT_EQ(a->currLevel(), expected.level);
      EXPECT_EQ(a->currPoints(), expected.points);
      EXPECT_EQ(a->rewardAvailable(), expected.waiting);
    }
  }
};

TEST_P(DotNetOlderSaveTest, ComesBackWholeAndStaysWholeOnceTheStoreTakesOver) {
  // The file has to be in the folder before the game starts, because the first start is what looks
  // for it.
  std::filesystem::copy_file(DotNetFixture("savedata.dat"), dir.path() / "savedata.dat");
  StartGame(Options());
  Frames(1);
  // Checked after a single frame, before payouts from the weapons can move the total away from the
  // file's value.
  EXPECT_DOUBLE_EQ(GameManager::Instance()->TotalCoins, kCoins);
  // The board is not yet filled on the first frame; this wait gives the weapons time to be placed.
  Seconds(3.5);
  EXPECT_TRUE(log.Contains("user have saves in file, but no have keeper saves yet"));
  EXPECT_FALSE(log.Contains("The older save file is ignored"));
  ExpectTheWholeGame();

  // No frame runs between this save and the reading of the coins below, so savedCoins is the
  // amount that was saved.
  Save::Instance()->SaveToKeeper();
  const std::string savedCoins = engine::FormatGeneral15(GameManager::Instance()->TotalCoins);
  Restart(Options());
  Frames(1);
  // Compares the formatted text, not the doubles, so digits beyond what the text form keeps cannot
  // fail the test.
  EXPECT_EQ(engine::FormatGeneral15(GameManager::Instance()->TotalCoins), savedCoins);
  Seconds(3.5);
  // savedata.dat is still in the folder, so this start finds both sources. The coins above show
  // that the store wins: the older file would have brought back 987654321.5.
  EXPECT_TRUE(log.Contains("user have saves in file and have keeper saves"));
  ExpectTheWholeGame();
}

INSTANTIATE_TEST_SUITE_P(Devices, DotNetOlderSaveTest,
                         ::testing::Values(Device{"Phone", false}, Device{"Tablet", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
