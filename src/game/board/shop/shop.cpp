/*
 * Runs the shop panel: opens and closes it, grows its item list and works out base prices. Opening
 * goes through UnlockReachedItems, which has ItemAt copy the template until the list is long
 * enough, then hands each reached but still locked item to UnlockItem. Prices and MinionItemsLst
 * share one order, position p belonging to tier p + 1. Prices must be filled before the first item
 * is made, because its size limits how far the list can grow.
 */
#include "game/board/shop/shop.h"

#include <algorithm>
#include <string>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "game/board/grid/map.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/save/stored_value.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/game_manager.h"
#include "game/board/state/game_math.h"
#include "game/board/state/utilities.h"
#include "game/ui/amount_text.h"

void Shop::Update() {
  // The checks below are repeated on each frame, so a closed shop leaves before reaching them.
  if (!ShopHUD || !ShopHUD->activeInHierarchy()) return;
  if (auto* game = GameManager::Instance()) CheckBuyButtonsTransparancy(game->TotalCoins);
  if (FullIndicator) {
    Map* map = Map::Instance();
    FullIndicator->SetActive(map && !map->IsFreeCellAvailable());
  }
}

void Shop::OnClick_Shop() {
  UnlockReachedItems();
  if (ShopHUD) ShopHUD->SetActive(true);
  SoundManager::Play(Sounds::OpenPanel);
}

void Shop::OnClick_Back() {
  // ShopHUD stays active for another half second after the press; the sound does not wait for it.
  Invoke("DeactivateShopWithDelay", 0.5f, [this] { DeactivateShopWithDelay(); });
  SoundManager::Play(Sounds::ClosePanel);
}

void Shop::DeactivateShopWithDelay() {
  if (ShopHUD) ShopHUD->SetActive(false);
}

void Shop::OnClick_DisableScrollRect() {
  if (ScrollRect) ScrollRect->SetEnabled(false);
}

void Shop::OnClick_EnableScrollRectWithDelay() {
  Invoke("EnableScrollRectWithDelay", 0.5f, [this] { EnableScrollRectWithDelay(); });
}

void Shop::EnableScrollRectWithDelay() {
  if (ScrollRect) ScrollRect->SetEnabled(true);
}

void Shop::CheckBuyButtonsTransparancy(double totalCoins) {
  for (const auto& item : MinionItemsLst)
    if (item) item->CheckBuyButtonTransparancy(totalCoins);
}

bool Shop::IsEnoughCoinsToBuyAnyMinion() const {
  const GameManager* game = GameManager::Instance();
  if (!game) return false;
  for (double base : Prices)
    if (base < game->TotalCoins) return true;
  return false;
}

double Shop::ProductionPriceOf(int32_t tier) {
  const double perSecond = GameMath::GetCoinsAmountMinionProduce(tier) / MinionsManager::kProductionPeriod;
  return (60.0 + 30.0 * tier) * perSecond;
}

double Shop::BasePriceOf(int32_t tier) {
  double steeper = 1;
  // Runs min(tier, 120) - 1 times: not at all for tier 1, twice for tier 3 (1.605 * 1.605 is about
  // 2.576), and 119 times for tier 120 and all later ones.
  for (int32_t i = 1; i < std::min(tier, kSteeperPricesUpToTier); ++i) steeper *= kSteeperPricePerTier;
  return ProductionPriceOf(tier) * steeper;
}

void Shop::DecreaseAllPrices() {
  for (double& base : Prices) base /= 2;
}

void Shop::UnlockReachedItems() {
  const MinionsManager* minions = MinionsManager::Instance();
  if (!minions) return;
  // List position p sells tier p + 1.
  const size_t shown = static_cast<size_t>(std::max(minions->LastUnlockedMinion, 0) + kCoveredItemsShown);
  // With LastUnlockedMinion at 5, shown is 8 and position 7 brings the list to eight items. If
  // Prices is empty the subtraction wraps to the largest size_t, which ItemAt turns down.
  ItemAt(std::min(shown, Prices.size()) - 1);
  for (size_t p = 0; p < MinionItemsLst.size(); ++p) {
    const int32_t tier = static_cast<int32_t>(p) + 1;
    // Tiers rise with the position, so everything from here on stays covered.
    if (tier > minions->LastUnlockedMinion) break;
    if (MinionItem* item = MinionItemsLst[p].get(); item && item->Locked) UnlockItem(*item, tier);
  }
}

MinionItem* Shop::ItemAt(size_t position) {
  if (position >= Prices.size() || !MinionItemGO || !ContentTransform) return nullptr;
  engine::Scene& scene = *gameObject()->scene();
  // Items are only appended, so the current size gives the next one's name, tier and stored
  // purchase count: after three items comes MinionItem4 with tier 4.
  while (MinionItemsLst.size() <= position) {
    engine::GameObject* copy = scene.Instantiate(*MinionItemGO, ContentTransform.get());
    copy->SetName("MinionItem" + std::to_string(MinionItemsLst.size() + 1));
    auto* item = copy->GetComponent<MinionItem>();
    const auto tier = static_cast<int32_t>(MinionItemsLst.size()) + 1;
    item->HowManyBought =
        ReadStoredIntInRange(MinionItem::BoughtKey(tier), 0, MinionItem::kMostPurchases, item->HowManyBought);
    MinionItemsLst.emplace_back(item);
  }
  FitContent();
  return MinionItemsLst[position].get();
}

void Shop::FitContent() {
  engine::GameObject* content = ContentTransform.get();
  auto* grid = content ? content->GetComponent<engine::GridLayoutGroup>() : nullptr;
  if (!grid) return;
  // The new height comes first, since the scroll position is clamped last, once the content has
  // its new size and layout.
  content->transform().sizeDelta.y = grid->PreferredHeight();
  grid->ApplyLayout();
  if (ScrollRect) ScrollRect->Clamp();
}

void Shop::UnlockItem(MinionItem& item, int32_t tier) {
  // Dereferenced without a check: UnlockReachedItems has already returned if there is no manager.
  const MinionsManager& minions = *MinionsManager::Instance();
  const size_t t = static_cast<size_t>(tier);
  // Names and Sprites are indexed by the tier itself but Prices by tier - 1, hence the different
  // bounds. A negative tier turns into a huge size_t and is refused here too.
  if (t == 0 || t > Prices.size() || t >= minions.Names.size() || t >= minions.Sprites.size()) return;
  item.Unlock(tier, minions.Names[t], minions.Sprites[t], Prices[t - 1]);
  ui::ShowAmounts(item.ProduceCoinsText.get(), [produce = GameMath::GetCoinsAmountMinionProduce(tier)] {
    return "+" + Utilities::NiceCurrencyFormat(produce, 2);
  });
}
