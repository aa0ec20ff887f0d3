// The rarity file as .NET's own BinaryFormatter wrote it, and as earlier builds of the game wrote it
// (the class without its namespace), read through the real scene on a phone and on a tablet; after
// an upgrade the game writes .NET's records byte for byte, but for the level that changed.
#include <gtest/gtest.h>

#include <string>

#include "engine/files.h"
#include "game/board/state/game_math.h"
#include "game/progression/collection/item.h"
#include "game/progression/collection/items_collection.h"
#include "support/board_fixture.h"
#include "support/dotnet_fixtures.h"

namespace {

using MinionsCollection::ItemsCollection;

// What tools/dotnet_fixtures/DotNetFixtures.cs put into the file.
int32_t FixtureLevel(int32_t tier) {
  if (tier <= 30) return tier % 7;
  return tier == MinionsCollection::kTierCount - 1 ? 6 : 0;
}

// The same file with the class name an earlier build wrote.
std::string WithBareClassName(std::string bytes) {
  const std::string full = std::string(1, '\x22') + "MinionsCollection.RarityLevelsData";
  const std::string bare = std::string(1, '\x10') + "RarityLevelsData";
  const size_t at = bytes.find(full);
  if (at != std::string::npos) bytes.replace(at, full.size(), bare);
  return bytes;
}

// Where a tier's level lies: the array's 505 values end just before the closing record.
size_t LevelOffset(const std::string& bytes, int32_t tier) {
  return bytes.size() - 1 - 4 * static_cast<size_t>(MinionsCollection::kTierCount - tier);
}

class RarityFileScene : public BoardFixture {
 protected:
  void StartWith(const std::string& rarityFile, bool tablet) {
    ASSERT_TRUE(engine::WriteFileAtomic(dir.path() / "rarityLevels.dat", rarityFile));
    GameOptions options = DefaultOptions();
    options.tablet = tablet;
    StartBoard(options);
    clicker().StopTimer();
    Seconds(1.1);  // the collection reads its type a second after start
  }
  ItemsCollection& collection() { return *ItemsCollection::Instance(); }
  // One rarity level more for tier 1, bought on its tile; returns the file the game wrote.
  std::string UpgradeTierOne() {
    minions().LastUnlockedMinion = 8;
    events().Tap(engine::CenterOf(scene().FindDeep("CollectionButton")));
    Frames(1);
    MinionsCollection::Item* tile = collection().GetItem(1);
    EXPECT_NE(tile, nullptr);
    if (!tile) return {};
    collection().wExpTotal = 100;
    events().Tap(engine::CenterOf(tile->UpgradeButton->gameObject()));
    Frames(1);
    return engine::ReadFile(dir.path() / "rarityLevels.dat").value_or(std::string());
  }
};

struct RarityCase {
  const char* name;
  bool tablet;
  bool bareClassName;
};

class DotNetRarityFileTest : public RarityFileScene, public ::testing::WithParamInterface<RarityCase> {};

TEST_P(DotNetRarityFileTest, EveryLevelLoadsAndTheGameWritesTheSameRecords) {
  const std::string dotnet = DotNetFixtureBytes("rarityLevels.dat");
  ASSERT_FALSE(dotnet.empty());
  StartWith(GetParam().bareClassName ? WithBareClassName(dotnet) : dotnet, GetParam().tablet);
  EXPECT_FALSE(log.Contains("Rarity levels not loaded"));
  for (int32_t tier = 0; tier < MinionsCollection::kTierCount; ++tier)
    ASSERT_EQ(collection().GetRarityLevel(tier), FixtureLevel(tier)) << "tier " << tier;
  EXPECT_DOUBLE_EQ(GameMath::GetCoinsAmountMinionProduce(5), GameMath::GetBaseCoinsAmount(5) * double{1.6f});

  const std::string written = UpgradeTierOne();
  EXPECT_EQ(collection().GetRarityLevel(1), 2);
  std::string expected = dotnet;
  expected[LevelOffset(expected, 1)] = 2;
  EXPECT_EQ(written, expected) << "the records of .NET's file, one level apart";
  EXPECT_EQ(written, DotNetFixtureBytes("rarityLevels.game.dat"))
      << "the game's file that Mono read; remake it with tools/dotnet_fixtures/make_fixtures.sh";
}

INSTANTIATE_TEST_SUITE_P(Files, DotNetRarityFileTest,
                         ::testing::Values(RarityCase{"DotNetOnAPhone", false, false},
                                           RarityCase{"DotNetOnATablet", true, false},
                                           RarityCase{"EarlierBuildOnAPhone", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class DotNetRarityFile : public RarityFileScene {};

// Remakes the game's file for Mono to read: run by tools/dotnet_fixtures/make_fixtures.sh.
TEST_F(DotNetRarityFile, DISABLED_WriteTheGamesRarityFile) {
  StartWith(DotNetFixtureBytes("rarityLevels.dat"), false);
  ASSERT_TRUE(engine::WriteFileAtomic(DotNetFixture("rarityLevels.game.dat"), UpgradeTierOne()));
}

}  // namespace
