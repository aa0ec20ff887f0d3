#pragma once
// The weapon shop: a scrolling list with one item per offered tier. Buying drops a crate of that
// tier; prices rise with each purchase of the run.
#include <vector>

#include "engine/singleton_behaviour.h"
#include "engine/ui/ui.h"
#include "game/board/shop/minion_item.h"

class Shop : public engine::SingletonBehaviour<Shop> {
 public:
  engine::Ref<engine::GameObject> ShopHUD;
  // Base price per offered tier: the item of tier k uses entry k - 1.
  std::vector<double> Prices;
  std::vector<engine::Ref<MinionItem>> MinionItemsLst;
  engine::Ref<engine::ScrollRect> ScrollRect;
  engine::Ref<engine::GameObject> MinionItemGO;
  engine::Ref<engine::GameObject> ContentTransform;
  engine::Ref<engine::GameObject> FullIndicator;
  engine::Ref<engine::GameObject> Exclamation;

  void Update() override;

  void OnClick_Shop();
  void OnClick_Back();
  void DeactivateShopWithDelay();
  void OnClick_DisableScrollRect();
  void OnClick_EnableScrollRectWithDelay();
  void EnableScrollRectWithDelay();
  void CheckBuyButtonsTransparancy(double totalCoins);
  bool IsEnoughCoinsToBuyAnyMinion() const;
  void DecreaseAllPrices();
  // (60 + 30 k) seconds of what one weapon of tier k produces before any multiplier.
  static double ProductionPriceOf(int32_t tier);
  // The base price of a tier: its production price, 1.605 times steeper for every tier past the first
  // (which the tutorial's coins buy) up to 120.
  // Gun parts and tanks multiply income but not these prices, so without the step the top tier
  // would come almost free once a few tanks stand; with it the shop helps the first tiers of a run
  // and the drops carry the rest. From tier 120 on the step stops, which keeps the last prices finite.
  // 1.605 rather than 1.6: with 1.6 a player of six sessions a day reached the last tier in six weeks.
  static double BasePriceOf(int32_t tier);
  static constexpr double kSteeperPricePerTier = 1.605;
  static constexpr int32_t kSteeperPricesUpToTier = 120;

  // Items not reached yet that the list shows under their cover, as a glimpse of what comes.
  static constexpr int32_t kCoveredItemsShown = 3;

  // Reveals the items of every tier the player has reached; the next few stay under their cover.
  void UnlockReachedItems();
  // The item at a list position (it sells tier position + 1), made from the template on first need
  // together with the ones before it; nullptr past the offered tiers.
  MinionItem* ItemAt(size_t position);

 private:
  void UnlockItem(MinionItem& item, int32_t tier);
  void FitContent();
};
