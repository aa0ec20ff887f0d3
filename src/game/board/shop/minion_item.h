#pragma once
// One item of the weapon shop: the tier it sells, its display and its price for this run.
#include <cstdint>
#include <string>

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/ui/ui.h"

class MinionItem : public engine::Behaviour {
 public:
  // The picture of an item whose tier was never reached.
  static constexpr const char* kUnknownPicture = "box - unknown";
  // Each purchase makes the item dearer by this single-precision factor.
  static constexpr double kPriceFactor = static_cast<double>(1.15f);

  int32_t Index = 0;
  engine::Ref<engine::Image> MinionImage;
  engine::Ref<engine::Text> MinionNameText;
  engine::Ref<engine::Text> PriceText;
  engine::Ref<engine::Text> ProduceCoinsText;
  engine::Ref<engine::Text> TierText;  // the tier's number on a badge beside its name
  engine::Ref<engine::Image> TierBadge;
  engine::Ref<engine::GameObject> BuyBtnGO;
  engine::Ref<engine::GameObject> LockedBtnGO;
  engine::Ref<engine::GameObject> WatchBtnGO;
  bool Locked = true;
  int32_t HowManyBought = 1;
  engine::Ref<engine::Animator> Animator;
  double price = 0;

  // Where the purchase count of a tier's item is kept, so a restart does not make it cheaper.
  static constexpr const char* kBoughtKeyPrefix = "ShopItemBought_";
  static std::string BoughtKey(int32_t tier);
  static constexpr int32_t kMostPurchases = 5000;

  void OnEnable() override;

  // price = base x 1.15 once per purchase counted; the price text follows.
  void UpdatePrice(double basePrice);
  void OnClick_Buy();
  void CheckBuyButtonTransparancy(double totalCoins);
  void DisplayWatchGO();
  void HideWatchGO();
  void OnClick_WatchVideo();
  void Unlock(int32_t index, const std::string& minionName, const std::string& minionSpr, double basePrice);

 private:
  // The shop's base price of this item's tier; false (logged) when the shop has none for it.
  bool BasePrice(double& out) const;
  void UpdatePriceFromShop();
  void StoreBoughtCount() const;
};
