/*
 * Opens and closes the collection panel, switches its categories and handles the new-weapon
 * marker. Tile work is passed to ItemsCollection, which calls back into UpdateCategorySelectorUI
 * to highlight the chosen button, so the highlight follows the category really opened. Both ways
 * of opening end in OnOpenPanel, which clears the marker and refreshes the count.
 */
#include "game/progression/collection/minions_collection.h"

#include "engine/game_object.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/tutorial/tutorial_manager.h"
#include "game/progression/collection/items_collection.h"

namespace MinionsCollection {

void MinionsCollection::Update() {
  // The activeSelf check comes first, so once the button shows, the tutorial is no longer queried
  // each frame.
  if (button && !button->activeSelf() && TutorialManager::Finished()) button->SetActive(true);
}

void MinionsCollection::OnMinionDiscovered() {
  Invoke("DisplayExclamation", kExclamationDelay, [this] { DisplayExclamation(); });
}

void MinionsCollection::DisplayExclamation() {
  if (exclamation) exclamation->SetActive(true);
}

void MinionsCollection::OnClick_SelectCategory(int32_t category) {
  SoundManager::Play(Sounds::ButtonClick);
  // With the item collection switched off no category opens and the highlight stays put, but the
  // marker is still cleared below.
  if (ItemsCollection* collection = ItemsCollection::Instance(); collection && collection->GetItemsCollectionType())
    collection->OnClick_OpenCategory(category);
  OnOpenPanel();
}

void MinionsCollection::OnOpenPanel() {
  if (exclamation) exclamation->SetActive(false);
  // Tiers count from 0, so tier 11 as the last unlocked shows as 12.
  if (const MinionsManager* minions = MinionsManager::Instance(); minions && unlockedText)
    unlockedText->text = std::to_string(minions->LastUnlockedMinion + 1) + "/" + std::to_string(minions->TierCount());
}

void MinionsCollection::OnClick_Open() {
  if (panel) panel->SetActive(true);
  if (ItemsCollection* collection = ItemsCollection::Instance()) collection->OnClick_CollectionPanel();
  OnOpenPanel();
  SoundManager::Play(Sounds::OpenPanel);
}

void MinionsCollection::OnClick_Close() {
  if (panel) panel->SetActive(false);
  SoundManager::Play(Sounds::ClosePanel);
}

void MinionsCollection::UpdateCategorySelectorUI(int32_t category) {
  for (int32_t c = 0; c < kCategoryCount; ++c)
    if (engine::Image* button = categoryButtons[static_cast<size_t>(c)].get())
      button->sprite = c == category ? activeButtonSprite : inactiveButtonSprite;
}

}  // namespace MinionsCollection
