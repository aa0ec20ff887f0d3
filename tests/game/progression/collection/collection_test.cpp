/*
 * Plays the minion collection through its real panel: tapping tiles to raise rarity for
 * experience, and checking production, display, saving and reloading. Rarity levels live in a file
 * and experience in the preference store, so several tests restart the game to see both read back.
 * The tests set up progress, open the collection, act on a tile and then compare the tile with the
 * shared totals. A last test covers the file format alone, without a scene.
 */
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "game/progression/collection/auto_scroll.h"
#include "game/progression/collection/details_view.h"
#include "game/progression/collection/item.h"
#include "game/progression/collection/items_collection.h"
#include "game/progression/collection/rarity_levels_data.h"
#include "support/board_fixture.h"

namespace {

using MinionsCollection::ItemsCollection;

class CollectionTest : public BoardFixture {
 protected:
  void SetUp() override {
    StartBoard();
    clicker().StopTimer();
    Seconds(1.1);  // the collection reads its type a second after start
  }
  ItemsCollection& collection() { return *ItemsCollection::Instance(); }
  // The tier has to be in the group the panel opens with, because tiles of other groups are built
  // later and the lookup gives null until then.
  MinionsCollection::Item& Open(int32_t tier) {
    events().Tap(engine::CenterOf(scene().FindDeep("CollectionButton")));
    Frames(1);
    MinionsCollection::Item* tile = collection().GetItem(tier);
    EXPECT_NE(tile, nullptr);
    return *tile;
  }
  // Replaces the total, it does not add to it, and writes the field alone: neither the store nor
  // the button colours are brought up to date by this.
  void GiveWExp(int32_t amount) { collection().wExpTotal = amount; }
  // Taps the real button, so a tap that cannot buy anything is simply lost and asking for too many
  // upgrades does no harm.
  void Upgrade(MinionsCollection::Item& tile, int times) {
    for (int i = 0; i < times; ++i) {
      events().Tap(engine::CenterOf(tile.UpgradeButton->gameObject()));
      Frames(1);
    }
  }
};

TEST_F(CollectionTest, RarityMultipliesTheBaseProductionAndNeverCompounds) {
  minions().LastUnlockedMinion = 8;
  MinionsCollection::Item& tile = Open(5);
  const double base = GameMath::GetBaseCoinsAmount(5);
  ASSERT_DOUBLE_EQ(tile.GetBaseProduction(), base);
  GiveWExp(100);
  Upgrade(tile, 3);
  EXPECT_EQ(tile.GetRarityLevel(), 3);
  // The factor is a float widened to double. The double literal 1.4 differs from it by more than
  // the comparison allows, hence the cast.
  EXPECT_DOUBLE_EQ(GameMath::GetCoinsAmountMinionProduce(5), base * static_cast<double>(1.4f));
  Upgrade(tile, 1);
  // Level 4 stands for 1.5 times the base. Applied on top of the 1.4 of level 3 it would come to
  // 2.1 times.
  EXPECT_DOUBLE_EQ(GameMath::GetCoinsAmountMinionProduce(5), base * static_cast<double>(1.5f)) << "not 1.4 x 1.5";
  EXPECT_EQ(collection().GetWEpx(), 100 - 4 * MinionsCollection::WExpCost(5));
  EXPECT_EQ(store.GetString(ItemsCollection::kWExpKey, ""), std::to_string(collection().GetWEpx()));

  Restart();
  Seconds(1.1);
  EXPECT_EQ(collection().GetRarityLevel(5), 4) << "read back from the file";
  EXPECT_EQ(collection().GetWEpx(), 100 - 4 * MinionsCollection::WExpCost(5));
  EXPECT_DOUBLE_EQ(GameMath::GetCoinsAmountMinionProduce(5), base * static_cast<double>(1.5f)) << "the factor once";
  minions().LastUnlockedMinion = 8;
  MinionsCollection::Item& again = Open(5);
  EXPECT_DOUBLE_EQ(again.GetBaseProduction(), base);
  // Levels count from 0 but are displayed from 1, so level 4 of 0 to 6 reads 5/7.
  EXPECT_EQ(again.RarityProgressText->text, "5/7");
}

TEST_F(CollectionTest, AnotherGameInTheSameRunStartsFromTheBaseTable) {
  minions().LastUnlockedMinion = 8;
  MinionsCollection::Item& tile = Open(5);
  GiveWExp(100);
  Upgrade(tile, 2);
  ASSERT_GT(GameMath::GetCoinsAmountMinionProduce(5), GameMath::GetBaseCoinsAmount(5));

  // Another player in the same process: an empty store and no rarity file.
  session->Close();
  // The session is gone before the store and the file are cleared, so whatever it may save on
  // closing is wiped too. What remains is the memory of the process, where a production table
  // still holding the old factors would show up below.
  session.reset();
  store.DeleteAll();
  std::filesystem::remove(engine::DataFolder::File(ItemsCollection::kFileName));
  StartBoard();
  EXPECT_EQ(collection().GetRarityLevel(5), 0);
  EXPECT_DOUBLE_EQ(GameMath::GetCoinsAmountMinionProduce(5), GameMath::GetBaseCoinsAmount(5));
}

TEST_F(CollectionTest, TheLastRarityShowsSevenOfSevenAndNoButton) {
  minions().LastUnlockedMinion = 3;
  MinionsCollection::Item& tile = Open(2);
  EXPECT_EQ(tile.RarityProgressText->text, "1/7");
  EXPECT_EQ(tile.UpgradeButton->sprite, "button_green");
  engine::GameObject* help = scene().FindDeep("RarityHelp");
  ASSERT_TRUE(help && help->activeInHierarchy()) << "the panel says what the tiles' figures and button do";
  EXPECT_EQ(help->GetComponent<engine::Text>()->text,
            "1/7 = rarity. The diamond raises it for experience: up to x1.7 coins");
  // A level of this tier costs 1, so 6 pays for exactly the six steps from level 0 to 6. The
  // seventh tap finds no button and changes nothing.
  GiveWExp(6);
  Upgrade(tile, 7);
  EXPECT_EQ(tile.GetRarityLevel(), 6);
  EXPECT_EQ(tile.RarityProgressText->text, "7/7");
  EXPECT_FLOAT_EQ(tile.RarityProgressSlider->fillAmount, 1.f);
  EXPECT_FALSE(tile.UpgradeButton->gameObject()->activeSelf());
  EXPECT_EQ(collection().GetWEpx(), 0);
}

TEST_F(CollectionTest, TooLittleExperienceBuysNothing) {
  minions().LastUnlockedMinion = 40;
  MinionsCollection::Item& tile = Open(35);
  // One short of the price: the cost is 4, so the player has 3.
  GiveWExp(MinionsCollection::WExpCost(35) - 1);
  // The total was set behind the collection's back, so the colours have to be refreshed by hand
  // before the gray can be checked.
  collection().UpdateButtonsColor(101);
  EXPECT_EQ(tile.UpgradeButton->sprite, "button_gray");
  Upgrade(tile, 1);
  EXPECT_EQ(tile.GetRarityLevel(), 0);
  EXPECT_EQ(MinionsCollection::WExpCost(35), 4);
}

TEST_F(CollectionTest, AHighestTierInTheBronzeGroupScrollsItsContent) {
  // The highest tier ever reached, 150, lies in the second group, while the current best, 20, lies
  // in the first. The panel therefore opens on the first group, yet the second one's content is
  // scrolled.
  store.SetInt(MinionsManager::kHighestReachedKey, 150);
  minions().LastUnlockedMinion = 20;
  Open(0);
  EXPECT_TRUE(collection().panels[0]->activeSelf()) << "the group of the current tier";
  EXPECT_NE(collection().GetItem(100), nullptr);
  EXPECT_EQ(collection().GetItem(101), nullptr) << "bronze tiles wait until that group opens";
  Seconds(1.1);
  // The second group starts at tier 101, so tier 150 has index 49 in it. That gives row 15, and
  // the offset of 2625 below works out at 175 for each row.
  EXPECT_EQ(MinionsCollection::AutoScroll::RowFor(49), 15);
  EXPECT_FLOAT_EQ(collection().autoScroll->contents[1]->transform().anchoredPosition.y, 2625.f);
}

TEST_F(CollectionTest, AnOutOfRangeTierIsLoggedAndGivesNothing) {
  // Tiers run from 0 to 504, which makes 505 the first index past the end.
  EXPECT_EQ(collection().GetItem(505), nullptr);
  EXPECT_TRUE(log.Contains("ItemsCollection::GetItem:: wrong index 505"));
}

TEST_F(CollectionTest, AHostileRarityFileIsLoggedAndEveryTierStartsAtTheFirstLevel) {
  ASSERT_TRUE(engine::WriteFileAtomic(engine::DataFolder::File(ItemsCollection::kFileName), "\x00\x01garbage"));
  store.SetString(ItemsCollection::kWExpKey, "lots");
  Restart();
  Seconds(1.1);
  EXPECT_EQ(collection().GetRarityLevel(0), 0);
  // Text that is not a number falls back to the starting amount, the 10 named in the log line
  // below.
  EXPECT_EQ(collection().GetWEpx(), ItemsCollection::kStartWExp);
  EXPECT_TRUE(log.Contains("Stored value \"WExp\" = \"lots\" is not a number; read as 10"));
  bool refused = false;
  // The reason in the brackets is left open, so the lines are matched by their beginning.
  for (const std::string& line : log.Lines()) refused |= line.starts_with("Rarity levels not loaded (");
  EXPECT_TRUE(refused);
}

TEST_F(CollectionTest, MergesEarnExperienceOfTheWeaponsGroup) {
  // A fixed seed makes the random part of the run repeat from one run to the next.
  engine::Random::InitState(7);
  minions().LastUnlockedMinion = 100;  // no discovery panel in the way
  const int32_t before = collection().GetWEpx();
  std::vector<int> empty;
  // Gathers the free cells, since the board may already have things on it at the start; the merges
  // need two of them.
  for (int i = 0; i < Map::kCellCount; ++i)
    if (cell(i).IsReallyEmpty()) empty.push_back(i);
  ASSERT_GE(empty.size(), 2u);
  const int from = empty[0], to = empty[1];
  Place(3, to);
  // Each round puts a weapon equal to the one in the target cell into the source cell and drags it
  // over. The two merge into the next tier, which is what the following round must match: 3 and 3
  // give 4, and so on up to 20.
  for (int tier = 3; tier < 20; ++tier) {
    ASSERT_NE(Place(tier, from), nullptr) << "tier " << tier;
    DragWeapon(from, to);
    // Gives the merge time to finish before the target cell is read.
    Seconds(0.5);
    ASSERT_EQ(WeaponIn(to)->Index, tier + 1);
  }
  // The test fixes no exact gain, just that the 17 merges brought some; the line below checks that
  // the new total was also saved.
  EXPECT_GT(collection().GetWEpx(), before);
  EXPECT_EQ(store.GetString(ItemsCollection::kWExpKey, ""), std::to_string(collection().GetWEpx()));
}

TEST_F(CollectionTest, TheDetailsViewStepsBetweenReachedTiers) {
  minions().LastUnlockedMinion = 6;
  MinionsCollection::Item& tile = Open(6);
  events().Tap(engine::CenterOf(tile.Weapon->gameObject()));
  Frames(1);
  MinionsCollection::DetailsView& details = *MinionsCollection::DetailsView::Instance();
  ASSERT_TRUE(details.panel->activeSelf());
  // The view numbers tiers from 1, so tier 6 reads 7, and one step back to tier 5 reads 6.
  EXPECT_EQ(details.numberText->text, "7");
  EXPECT_FALSE(details.buttonNext->activeSelf()) << "nothing past the best tier";
  events().Tap(engine::CenterOf(details.buttonPrevious.get()));
  Frames(1);
  EXPECT_EQ(details.numberText->text, "6");
  // The best tier lies ahead again, so the way forward returns.
  EXPECT_TRUE(details.buttonNext->activeSelf());
}

TEST(RarityLevelsFile, WhatTheWriterWritesTheReaderReads) {
  MinionsCollection::RarityLevelsData data;
  // The remainder runs through 0 to 6, so each rarity level occurs in the data.
  for (int32_t i = 0; i < MinionsCollection::kTierCount; ++i) data.RarityLevelsArray.push_back(i % 7);
  const std::string bytes = MinionsCollection::WriteRarityLevelsData(data);
  std::string error;
  const auto read =
      MinionsCollection::ReadRarityLevelsData({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, &error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->RarityLevelsArray, data.RarityLevelsArray);
  // Cuts the bytes to nothing, to 17, to half and to one short of the end. The reader must refuse
  // each of them and not return a partly filled array; the last case shows that even the final
  // byte is required.
  for (size_t cut : {size_t{0}, size_t{17}, bytes.size() / 2, bytes.size() - 1}) {
    EXPECT_FALSE(MinionsCollection::ReadRarityLevelsData({reinterpret_cast<const uint8_t*>(bytes.data()), cut}, &error))
        << "cut at " << cut;
  }
}

}  // namespace
