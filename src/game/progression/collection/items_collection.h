#pragma once
// The collection of every weapon tier ever reached, in five groups of 101, each tile raised through
// seven rarity levels paid in weapon experience. Rarity levels are kept in "/rarityLevels.dat" and
// the experience under "WExp"; both are read back at start.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/singleton_behaviour.h"
#include "engine/ui/ui.h"
#include "game/progression/collection/rarity.h"

class Minion;

namespace MinionsCollection {

class Item;
class AutoScroll;

class ItemsCollection : public engine::SingletonBehaviour<ItemsCollection> {
 public:
  static constexpr const char* kTypeKey = "ItemsCollection";
  static constexpr const char* kWExpKey = "WExp";
  static constexpr const char* kFileName = "/rarityLevels.dat";
  static constexpr float kInitDelay = 1;
  static constexpr int32_t kStartWExp = 10;
  static constexpr int32_t kWExpHighestRoll = 15;  // of 0 to 99

  int32_t wExpTotal = kStartWExp;
  bool itemsCollectionType = true;
  int32_t lastSpawnedItemIndex = 0;
  std::vector<int32_t> rarityLevelsList = std::vector<int32_t>(kTierCount, 0);
  std::vector<int32_t> wExpItemsCostArray;
  // normal, bronze, silver, gold, diamond: a tile exists once it is set up.
  std::array<std::vector<engine::Ref<Item>>, kCategoryCount> items;
  std::array<engine::Ref<engine::GameObject>, kCategoryCount> panels;
  engine::Ref<engine::GameObject> itemsCollectionPanel;
  engine::Ref<engine::Text> wExpTotalText, collectedText;
  std::string UpgradeItemGreenButton = "button_green", UpgradeItemGrayButton = "button_gray";
  std::vector<std::string> rareSpritesList;
  engine::Ref<engine::GameObject> wExpMarkerTemplate, canvasTransform, collectionButtonTransform;
  engine::Ref<AutoScroll> autoScroll;
  // Builds the tile of a tier in its category's content; set by the scene.
  std::function<Item*(int32_t tier)> makeTile;

  void Start() override;
  void Init();
  void OnClick_CollectionPanel();
  void OnClick_OpenCategory(int32_t category);
  void SpawnItems(int32_t latestMinionEvenReached, int32_t categoryLimit);
  void SpawnItem(int32_t index);
  // The tile of a tier once set up; nullptr (and a log line for a tier outside the table) otherwise.
  Item* GetItem(int32_t index) const;
  void UpdateRarityLevel(int32_t index, int32_t rarityLevel);
  void SaveRarityLevelsIntoFile() const;
  void DecreaseWEpx(int32_t value);
  void UpdateButtonsColor(int32_t limit);
  int32_t GetRarityLevel(int32_t index) const;
  int32_t GetWEpx() const { return wExpTotal; }
  bool GetItemsCollectionType() const { return itemsCollectionType; }
  int32_t ShownCategory() const { return shownCategory_; }
  // The highest tier ever reached: what the collection lists.
  static int32_t HighestTier();
  // At a merge past the tutorial: a chance of weapon experience, flown to the collection button.
  void TrySpawnWExp(const Minion& m);
  void LoadRarityLevelsFromFile();
  void SetupCoinsProductionList() const;
  void SetupWExpItemsList();
  void RemoveSave();
  void Test_Add1000WExp();

 private:
  void LoadWExp();
  void StoreWExp() const;
  void RefreshWExpText();
  void FlyMarker(const Minion& m, int32_t value);

  int32_t shownCategory_ = -1;
};

}  // namespace MinionsCollection
