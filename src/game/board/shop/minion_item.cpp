/*
 * Takes a shop item from locked to bought. Unlock gives it a tier and a first price, OnClick_Buy
 * charges the coins, orders a crate and counts the purchase, and the count then raises the next
 * price. A price of 0 means not yet computed, which makes the buy and transparency code fetch it
 * from the shop.
 */
#include "game/board/shop/minion_item.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/store/prefs.h"
#include "game/board/grid/cell_number_color.h"
#include "game/board/grid/crates_manager.h"
#include "game/board/grid/map.h"
#include "game/board/save/stored_value.h"
#include "game/board/shop/shop.h"
#include "game/board/shop/watch_to_get_minion_from_shop.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/game_manager.h"
#include "game/board/state/minion_catalogue.h"
#include "game/board/state/statistics.h"
#include "game/board/state/utilities.h"
#include "game/board/tutorial/tutorial_manager.h"
#include "game/progression/achievements/achievements.h"
#include "game/ui/amount_text.h"

namespace {

bool TutorialAtUseYourCoins() {
  auto* tutorial = TutorialManager::Instance();
  return tutorial && tutorial->IsAt(TutorialStep::UseYourCoins);
}
}  // namespace

std::string MinionItem::BoughtKey(int32_t tier) { return kBoughtKeyPrefix + std::to_string(tier); }

void MinionItem::StoreBoughtCount() const {
  // Index stays 0 until a tier is set, and a count stored then would belong to no item.
  if (Index > 0) engine::Prefs::SetInt(BoughtKey(Index), HowManyBought);
}

void MinionItem::OnEnable() {
  if (!MinionImage || MinionImage->sprite == kUnknownPicture) return;
  if (auto* animator = MinionImage->GetComponent<engine::Animator>()) animator->SetTrigger("Start");
}

void MinionItem::UpdatePrice(double basePrice) {
  price = basePrice;
  // Starts again from the base each time, so repeated calls do not compound. With a base of 100,
  // the initial count of 1 gives about 115 and a count of 2 about 132.25.
  for (int32_t i = 0; i < HowManyBought; ++i) price *= kPriceFactor;
  // The lambda holds its own copy of the price, so formatting it later does not depend on this
  // item.
  ui::ShowAmounts(PriceText.get(), [shown = price] { return Utilities::NiceCurrencyFormat(shown, 2); });
}

bool MinionItem::BasePrice(double& out) const {
  Shop* shop = Shop::Instance();
  // Tiers from 1 up map to Prices one place lower: tier 1 reads entry 0, and tier 0 has no entry.
  if (!shop || Index < 1 || Index > static_cast<int32_t>(shop->Prices.size())) {
    engine::Log::Warning("No shop price for tier " + std::to_string(Index));
    return false;
  }
  out = shop->Prices[static_cast<size_t>(Index - 1)];
  return true;
}

void MinionItem::UpdatePriceFromShop() {
  double base = 0;
  // If the shop has no price, the old one stays; a price still at 0 then blocks the purchase.
  if (BasePrice(base)) UpdatePrice(base);
}

void MinionItem::OnClick_Buy() {
  Map* map = Map::Instance();
  // Checked before payment, so a full board costs nothing. At the UseYourCoins step the tutorial
  // is still told of a purchase, though none is made.
  if (!map || !map->IsFreeCellAvailable()) {
    if (TutorialAtUseYourCoins())
      TutorialManager::Instance()->OnMinionBuy();
    else
      SoundManager::Play(Sounds::NotEnough);
    return;
  }
  if (price == 0) UpdatePriceFromShop();
  GameManager* game = GameManager::Instance();
  // A price that could not be computed is never a free weapon.
  if (!game || price <= 0 || game->TotalCoins < price) return;

  game->AddCoins(-price);
  if (auto* crates = CratesManager::Instance()) crates->SpawnCrate(Index, true);
  if (TutorialAtUseYourCoins()) TutorialManager::Instance()->OnMinionBuy();

  SoundManager::Play(Sounds::OnMinionBuy);
  // The count goes up before the price is worked out again below, so the next purchase already
  // costs more. Storing it at once keeps that price after a restart.
  HowManyBought = SaturatingAdd(HowManyBought, 1);
  StoreBoughtCount();
  if (auto* statistics = Statistics::Instance()) statistics->OnWeaponBought();
  if (auto* achievements = Achievements::Instance()) achievements->Increase(AchievementsEnum::TinySpender);
  UpdatePriceFromShop();
  if (Animator) Animator->SetTrigger("Start");
}

void MinionItem::CheckBuyButtonTransparancy(double totalCoins) {
  if (Locked || !BuyBtnGO) return;  // a locked item has no tier, so no price
  if (price == 0) UpdatePriceFromShop();
  // Fading is only a hint: with 100 coins and a price of 115 the button goes to half alpha but
  // stays active, and OnClick_Buy checks the coins itself.
  if (auto* image = BuyBtnGO->GetComponent<engine::Image>()) image->color.a = totalCoins < price ? 0.5f : 1.f;
}

void MinionItem::DisplayWatchGO() {
  // An item without a tier has nothing to offer for a video, so its button stays as it was.
  if (Index > 0 && WatchBtnGO) WatchBtnGO->SetActive(true);
}

void MinionItem::HideWatchGO() {
  if (WatchBtnGO) WatchBtnGO->SetActive(false);
}

void MinionItem::OnClick_WatchVideo() {
  if (auto* offer = WatchToGetMinionFromShop::Instance()) offer->WatchVideoForMinion(Index);
}

void MinionItem::Unlock(int32_t index, const std::string& minionName, const std::string& minionSpr, double basePrice) {
  Index = index;
  Locked = false;
  if (LockedBtnGO) LockedBtnGO->SetActive(false);
  if (BuyBtnGO) BuyBtnGO->SetActive(true);
  if (MinionNameText) MinionNameText->text = NameWithoutNumber(minionName);
  // The badge counts from 1, so index 3 shows 4.
  if (TierText) TierText->text = std::to_string(index + 1);
  if (TierBadge) {
    TierBadge->gameObject()->SetActive(true);
    if (auto* colors = CellNumberColor::Instance()) TierBadge->sprite = colors->GetSprite(index);
  }
  // Unlock does not set HowManyBought, so a restored count has to be in place before this call for
  // the price to include it.
  UpdatePrice(basePrice);
  if (MinionImage) {
    // Replacing the unknown picture also lets OnEnable play the start animation from now on.
    MinionImage->sprite = minionSpr;
    MinionImage->color = engine::Color::White();
  }
}
