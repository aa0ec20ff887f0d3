/*
 * Shows one collection tile enlarged and lets the player step to its neighbours or raise its
 * rarity. OpenView stores the tile in item, and the other methods work from that reference, so
 * they do nothing before a tile was opened. Stepping looks up the neighbour in ItemsCollection and
 * goes through OpenView again. An upgrade is carried out by the Item itself, after which UpdateUI
 * redraws the figures here.
 */
#include "game/progression/collection/details_view.h"

#include <string>

#include "engine/game_object.h"
#include "engine/store/prefs.h"
#include "engine/tween.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/game_manager.h"
#include "game/board/state/utilities.h"
#include "game/progression/collection/item.h"
#include "game/progression/collection/items_collection.h"

namespace MinionsCollection {
namespace {
// Animators are optional; one that is not set is skipped.
void Fire(engine::Animator* animator, const char* trigger) {
  if (animator) animator->SetTrigger(trigger);
}
}  // namespace

// A null tile leaves the present weapon on view, which covers a step to a tier whose tile has not
// been built.
void DetailsView::OpenView(Item* tile) {
  if (!tile) return;
  item = tile;
  if (panel) panel->SetActive(true);
  Fire(panelAnimator.get(), "Open");
  const int32_t tier = tile->GetIndex();
  if (numberText) numberText->text = std::to_string(tier + 1);
  if (const MinionsManager* minions = MinionsManager::Instance(); minions && minions->IsTier(tier)) {
    if (weaponImage) weaponImage->sprite = minions->Sprites[static_cast<size_t>(tier)];
    if (weaponNameText && static_cast<size_t>(tier) < minions->Names.size()) {
      const std::string& name = minions->Names[static_cast<size_t>(tier)];
      // Drops everything up to the first dot, so "12.Pistol" becomes "Pistol"; a name without a
      // dot is shown whole.
      const size_t dot = name.find('.');
      weaponNameText->text = dot == std::string::npos ? name : name.substr(dot + 1);
    }
  }
  Fire(smallRaysAnimator.get(), "Forward");
  Fire(mediumRaysAnimator.get(), "Medium");
  Fire(bigRaysAnimator.get(), "Forward");
  UpdateUI();
}

void DetailsView::UpdateUI() {
  if (!item) return;
  const double base = item->GetBaseProduction();
  if (baseProductionText) baseProductionText->text = Utilities::NiceCurrencyFormat(base, 2);
  int32_t highest = MinionsManager::HighestEverReached();
  // A highest tier of 0 may also mean that none was recorded, so the last unlocked minion is used
  // instead.
  if (highest == 0) {
    const MinionsManager* minions = MinionsManager::Instance();
    highest = minions ? minions->LastUnlockedMinion : 0;
  }
  const int32_t tier = item->GetIndex();
  if (buttonNext) buttonNext->SetActive(tier < highest);
  if (buttonPrevious) buttonPrevious->SetActive(tier > 0);
  // Tanks and double production multiply this once they are part of the game; rarity is not part of it.
  const GameManager* gm = GameManager::Instance();
  // Each unit of gold adds one percent of the base: 200 with 50 gold gives 200 + 2 * 50 = 300.
  const double gold = gm ? gm->TotalGold : 0;
  if (currentProductionText) currentProductionText->text = Utilities::NiceCurrencyFormat(base + base / 100 * gold, 2);
}

void DetailsView::OnClick_Upgrade() {
  // The check belongs here because UpgradeRarity does not test the balance or the level limit.
  if (!item || !item->CanUpgrade()) return;
  item->UpgradeRarity();
  if (weaponImage) {
    engine::GameObject* picture = weaponImage->gameObject();
    engine::DOScale(picture, engine::Vec2{0.9f, 1.1f}, 0.25f);
    engine::Ref<engine::GameObject> ref = picture;
    // Starts when the stretch ends and returns the picture to scale 1. The Ref is tested because
    // the picture may be gone by then.
    Invoke("DetailsScaleBack", 0.25f, [ref] {
      if (ref) engine::DOScale(ref.get(), 1.f, 0.25f);
    });
  }
  UpdateUI();
  SoundManager::Play(Sounds::ButtonClick);
}

void DetailsView::OnClick_NextMinion() {
  if (!item) return;
  if (const ItemsCollection* collection = ItemsCollection::Instance())
    OpenView(collection->GetItem(item->GetIndex() + 1));
}

void DetailsView::OnClick_PreviousMinion() {
  if (!item) return;
  if (const ItemsCollection* collection = ItemsCollection::Instance())
    OpenView(collection->GetItem(item->GetIndex() - 1));
}

void DetailsView::OnClick_Close() {
  if (panel) panel->SetActive(false);
  SoundManager::Play(Sounds::ClosePanel);
}

}  // namespace MinionsCollection
