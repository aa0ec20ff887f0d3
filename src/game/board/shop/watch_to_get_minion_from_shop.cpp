/*
 * Offers one shop item for a rewarded video and delivers the weapon. Opening the shop picks the
 * item, WatchVideoForMinion remembers the tier and starts the video, and VideoWatchedCallback
 * either gives the weapon or keeps it until a cell is free. A kept tier lives both in waitingTier_
 * and in the preferences, so it outlasts a restart; Start reads it back and Update delivers it.
 * The offer stays hidden while a weapon waits.
 */
#include "game/board/shop/watch_to_get_minion_from_shop.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/store/prefs.h"
#include "engine/time.h"
#include "game/board/grid/crates_manager.h"
#include "game/board/grid/map.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/save/stored_value.h"
#include "game/board/shop/shop.h"
#include "game/board/sound/sound_manager.h"
#include "game/monetisation/ads_manager.h"

namespace {
bool FreeCellAvailable() {
  // Asks for a landing cell, not the free cell that the shop's own notice checks. Without a map
  // there is no room.
  const Map* map = Map::Instance();
  return map && map->IsLandingCellAvailable();
}
}  // namespace

void WatchToGetMinionFromShop::Awake() {
  if (auto* ads = AdsManager::Instance())
    ads->SetReceiver(VideoType::GetMinionFromShop, this, &WatchToGetMinionFromShop::VideoWatchedCallback);
}

void WatchToGetMinionFromShop::Start() {
  const MinionsManager* minions = MinionsManager::Instance();
  const int32_t last = minions ? minions->TierCount() - 1 : 0;
  // Tiers run from 0 to TierCount() - 1; when the read yields no value, nothing is waiting.
  waitingTier_ = ReadStoredIntInRange(kWaitingKey, 0, std::max(last, 0), "no free weapon").value_or(kNoneWaiting);
}

void WatchToGetMinionFromShop::Update() {
  if (waitingTier_ != kNoneWaiting && BoardRestored() && FreeCellAvailable()) {
    const int32_t tier = waitingTier_;
    // Both copies are cleared before the weapon is given, so the next frame cannot deliver it
    // again.
    waitingTier_ = kNoneWaiting;
    engine::Prefs::DeleteKey(kWaitingKey);
    GiveFreeWeapon(tier);
  }
  ShowOfferWhileACellIsFree();
}

// Until then a late cell looks free but its saved weapon is on the way.
bool WatchToGetMinionFromShop::BoardRestored() {
  return engine::Time::timeSinceLevelLoad() > MinionsManager::kLateCellsRestoreDelay + kRestoreMargin;
}

void WatchToGetMinionFromShop::ShowOfferWhileACellIsFree() {
  MinionItem* item = offered_.get();
  if (!item || !item->WatchBtnGO) return;
  // There is room for one waiting tier only, so no new offer appears until it has been delivered.
  const bool show = FreeCellAvailable() && waitingTier_ == kNoneWaiting;
  // Display and hide are called only when the state changes, not on each frame.
  if (item->WatchBtnGO->activeSelf() == show) return;
  if (show)
    item->DisplayWatchGO();
  else
    item->HideWatchGO();
}

void WatchToGetMinionFromShop::OnClick_OnShopOpen() {
  Shop* shop = Shop::Instance();
  const MinionsManager* minions = MinionsManager::Instance();
  if (!shop || !minions) return;
  for (const auto& item : shop->MinionItemsLst)
    if (item) item->HideWatchGO();
  // Cleared before the tier check, so Update cannot bring back an earlier offer when no item
  // qualifies.
  offered_ = nullptr;
  if (minions->LastUnlockedMinion <= 4) return;
  // Position p sells tier p + 1: with 9 as the highest tier, position 4 offers tier 5. The check
  // above keeps the subtraction from going below 0.
  offered_ = shop->ItemAt(static_cast<size_t>(minions->LastUnlockedMinion - 5));
  ShowOfferWhileACellIsFree();
}

void WatchToGetMinionFromShop::WatchVideoForMinion(int32_t index) {
  // The callback takes no argument, so the tier has to be remembered here.
  minionIndex = index;
  if (auto* ads = AdsManager::Instance()) ads->ShowRewardedVideo(VideoType::GetMinionFromShop);
}

void WatchToGetMinionFromShop::VideoWatchedCallback() {
  if (!FreeCellAvailable()) {
    KeepForLater(minionIndex);
    return;
  }
  GiveFreeWeapon(minionIndex);
}

// The board filled while the video played: the weapon it paid for is not lost.
void WatchToGetMinionFromShop::KeepForLater(int32_t tier) {
  waitingTier_ = tier;
  engine::Prefs::SetInt(kWaitingKey, tier);
  engine::Log::Info("The free weapon waits for a free cell");
}

void WatchToGetMinionFromShop::GiveFreeWeapon(int32_t tier) {
  // Update passes in a kept tier that may differ from the last one watched, and the code below
  // reads minionIndex.
  minionIndex = tier;
  if (auto* crates = CratesManager::Instance()) crates->SpawnCrate(minionIndex, true);

  if (SuccessPanel) SuccessPanel->SetActive(true);
  const MinionsManager* minions = MinionsManager::Instance();
  // For an unknown tier the panel still opens, but without a name and with its previous picture.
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
