#include "game/board/shop/watch_to_get_minion_from_shop.h"

#include "engine/game_object.h"
#include "game/board/grid/crates_manager.h"
#include "game/board/grid/map.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/shop/shop.h"
#include "game/board/sound/sound_manager.h"
#include "game/monetisation/ads_manager.h"

namespace {
bool FreeCellAvailable() {
  Map* map = Map::Instance();
  return map && map->IsFreeCellAvailable();
}
}  // namespace

void WatchToGetMinionFromShop::Awake() {
  if (auto* ads = AdsManager::Instance())
    ads->SetReceiver(VideoType::GetMinionFromShop, this, &WatchToGetMinionFromShop::VideoWatchedCallback);
}

void WatchToGetMinionFromShop::OnClick_OnShopOpen() {
  Shop* shop = Shop::Instance();
  const MinionsManager* minions = MinionsManager::Instance();
  if (!shop || !minions) return;
  for (const auto& item : shop->MinionItemsLst)
    if (item) item->HideWatchGO();
  if (minions->LastUnlockedMinion <= 4 || !FreeCellAvailable()) return;
  if (MinionItem* item = shop->ItemAt(static_cast<size_t>(minions->LastUnlockedMinion - 5))) item->DisplayWatchGO();
}

void WatchToGetMinionFromShop::WatchVideoForMinion(int32_t index) {
  minionIndex = index;
  if (auto* ads = AdsManager::Instance()) ads->ShowRewardedVideo(VideoType::GetMinionFromShop);
}

void WatchToGetMinionFromShop::VideoWatchedCallback() {
  if (!FreeCellAvailable()) return;
  if (auto* crates = CratesManager::Instance()) crates->SpawnCrate(minionIndex, true);

  if (SuccessPanel) SuccessPanel->SetActive(true);
  const MinionsManager* minions = MinionsManager::Instance();
  const bool known = minions && minionIndex >= 0 && static_cast<size_t>(minionIndex) < minions->Names.size() &&
                     static_cast<size_t>(minionIndex) < minions->Sprites.size();
  if (DescriptionText) DescriptionText->text = kSuccessText + (known ? minions->Names[minionIndex] : std::string());
  SoundManager::Play(Sounds::OpenPanel);
  if (TitleAnimator) TitleAnimator->SetTrigger("Start");
  if (MinionImage) {
    if (known) MinionImage->sprite = minions->Sprites[minionIndex];
    if (auto* animator = MinionImage->GetComponent<engine::Animator>()) animator->SetTrigger("Start");
  }
}

void WatchToGetMinionFromShop::OnClick_CloseSuccessPanel() {
  if (SuccessPanel) SuccessPanel->SetActive(false);
}
