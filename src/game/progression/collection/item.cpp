/*
 * Keeps one tile in step with its tier's rarity, price and production. Setup has to run first, as
 * it marks the tile unlocked and loads the values that the rest relies on. An upgrade changes the
 * production table, redraws the tile, and then passes the new level and the payment to
 * ItemsCollection, which stores both.
 */
#include "game/progression/collection/item.h"

#include <algorithm>
#include <string>

#include "engine/game_object.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/game_math.h"
#include "game/board/state/utilities.h"
#include "game/progression/collection/details_view.h"
#include "game/progression/collection/items_collection.h"
#include "game/progression/collection/rarity.h"
#include "game/ui/amount_text.h"

namespace MinionsCollection {

void Item::Setup(int32_t number, int32_t /*baseWExp*/) {
  unlocked = true;
  index = number;
  ItemsCollection* collection = ItemsCollection::Instance();
  // Every tile is priced from the cost list, so no rarity is ever free.
  wExpCost = WExpCost(number);
  rarityLevel = collection ? collection->GetRarityLevel(number) : 0;
  if (Number) Number->text = std::to_string(number + 1);
  if (const MinionsManager* minions = MinionsManager::Instance(); minions && Weapon && minions->IsTier(number))
    Weapon->sprite = minions->Sprites[static_cast<size_t>(number)];
  // The table as built, so a factor already written into it is not multiplied again.
  baseProduction = GameMath::GetBaseCoinsAmount(number);
  UpdateRarityUI();
}

void Item::UpdateRarityUI() {
  if (RarityProgressText) RarityProgressText->text = std::to_string(rarityLevel + 1) + "/7";
  // An empty bar stands for level 0 and a full one for kMaxRarity. The cast keeps the division
  // from being done in integers.
  if (RarityProgressSlider) RarityProgressSlider->fillAmount = static_cast<float>(rarityLevel) / kMaxRarity;
  const ItemsCollection* collection = ItemsCollection::Instance();
  if (RarityHeader && collection && rarityLevel > 0 &&
      static_cast<size_t>(rarityLevel - 1) < collection->rareSpritesList.size())
    RarityHeader->sprite = collection->rareSpritesList[static_cast<size_t>(rarityLevel - 1)];
  if (RarityHeader) RarityHeader->gameObject()->SetActive(true);
  if (UpgradeButton) UpgradeButton->gameObject()->SetActive(rarityLevel < kMaxRarity);
  if (UpgradeCostText) UpgradeCostText->text = std::to_string(wExpCost);
  ui::ShowAmounts(CoinsProduce.get(), [produce = GameMath::GetCoinsAmountMinionProduce(index)] {
    return Utilities::NiceCurrencyFormat(produce, 2);
  });
  UpdateButtonColor();
}

bool Item::CanUpgrade() const {
  const ItemsCollection* collection = ItemsCollection::Instance();
  return unlocked && collection && rarityLevel < kMaxRarity && collection->GetWEpx() >= wExpCost;
}

// Does not check anything itself, so callers test CanUpgrade first. The table is written before
// the redraw because the redraw reads the production back from it.
void Item::UpgradeRarity() {
  rarityLevel = std::min(rarityLevel + 1, kMaxRarity);
  // Starts from the unraised base, so factors do not pile up: with a base of 100 and factors 1.1
  // and then 1.2, the second upgrade gives 120 and not 132.
  GameMath::SetValueIntoMinionsProduceList(index, baseProduction * GetProduceCoinsFactor(rarityLevel));
  UpdateRarityUI();
  if (ItemsCollection* collection = ItemsCollection::Instance()) {
    collection->UpdateRarityLevel(index, rarityLevel);
    // Comes last, since lowering the total also recolours the upgrade buttons of the tiles.
    collection->DecreaseWEpx(wExpCost);
  }
}

void Item::UpdateButtonColor() {
  const ItemsCollection* collection = ItemsCollection::Instance();
  if (!UpgradeButton || !collection) return;
  // A total equal to the cost shows green, in line with CanUpgrade: at a cost of 10, a total of 10
  // is green and 9 is gray.
  UpgradeButton->sprite =
      collection->GetWEpx() < wExpCost ? collection->UpgradeItemGrayButton : collection->UpgradeItemGreenButton;
}

void Item::OnClick_Upgrade() {
  if (!CanUpgrade()) return;
  UpgradeRarity();
  SoundManager::Play(Sounds::ButtonClick);
}

void Item::OnClick_DetailsView() {
  if (!unlocked) return;
  if (DetailsView* details = DetailsView::Existing()) details->OpenView(this);
  SoundManager::Play(Sounds::ButtonClick);
}

}  // namespace MinionsCollection
