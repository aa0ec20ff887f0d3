/*
 * Runs the shop gift's cycle of countdown, claim and new countdown. StartIfAvailable arms the
 * timer once the player level is high enough, Update counts it down and switches the shop entry to
 * its free face, and DropGift places the crate and arms the timer again. The _currTimer field
 * decides both which face the shop shows and whether a click is accepted. The gift level is
 * stored; the running countdown is not.
 */
#include "game/boosters/reward_boxes/gift_box.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/store/prefs.h"
#include "game/board/grid/crate.h"
#include "game/board/grid/map.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/save/stored_value.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/utilities.h"
#include "game/boosters/reward_boxes/reward_box_placement.h"
#include "game/progression/levels/level_system.h"
#include "game/services/analytics_manager.h"

namespace {
int32_t BestTier() {
  const MinionsManager* minions = MinionsManager::Instance();
  return minions ? minions->LastUnlockedMinion : 0;
}
}  // namespace

void GiftBox::Start() {
  if (!FeatureActivated) return;
  _giftLevel = ReadStoredCount(kGiftLevelKey, kMaxGiftLevel);
  StartIfAvailable();
}

void GiftBox::StartIfAvailable() {
  const LevelSystem* levels = LevelSystem::Existing();
  // The _activated check keeps a repeated call from restarting a running countdown.
  if (!FeatureActivated || levels == nullptr || levels->CurrentLevel <= kStartsAboveLevel || _activated) return;
  StartTimer();
}

void GiftBox::StartTimer() {
  _activated = true;
  _currTimer = static_cast<float>(Timer());
}

int32_t GiftBox::Timer() const {
  switch (_giftLevel) {
    case 0:
      return 90;
    case 1:
      return 120;
    case 2:
      return 180;
    default:
      return 0;
  }
}

void GiftBox::Update() {
  if (!_activated || !FeatureActivated) return;
  if (_currTimer > 0) {
    _currTimer -= engine::Time::deltaTime();
    if (TimerText) TimerText->text = Utilities::FloatToTime(std::max(_currTimer, 0.f), "#0:00");
  } else {
    // Reached on the frame after the timer runs out; clearing _activated makes the switch happen
    // once per countdown.
    GiftAvailable();
    _activated = false;
  }
}

void GiftBox::ShowGiftFace(bool free) {
  if (UnlockAtLevelTextGO) UnlockAtLevelTextGO->SetActive(false);
  if (GiftImg) {
    if (auto* image = GiftImg->GetComponent<engine::Image>()) image->color = engine::Color::White();
  }
  if (ButtonGO) ButtonGO->SetActive(true);
  if (ButtonFreeGO) ButtonFreeGO->SetActive(free);
  if (ButtonTimerGO) ButtonTimerGO->SetActive(!free);
}

void GiftBox::GiftAvailable() { ShowGiftFace(true); }

void GiftBox::GiftNotAvailable() { ShowGiftFace(false); }

void GiftBox::OnShopOpen() {
  // Up to tier index 4 the entry is left as it is.
  if (!FeatureActivated || BestTier() <= kShownAboveTier) return;
  if (_currTimer > 0) {
    GiftNotAvailable();
  } else {
    GiftAvailable();
  }
}

void GiftBox::OnClick_GetGift() {
  if (_currTimer > 0) return;
  const Map* map = Map::Instance();
  // The free cell is looked up before DropGift, so on a full board the click just plays a sound
  // and the gift stays claimable.
  if (map != nullptr && map->GetRndFreeCellTransform() != nullptr) {
    DropGift();
    SoundManager::Play(Sounds::GotGift);
  } else {
    SoundManager::Play(Sounds::OpenPanel);
  }
}

void GiftBox::DropGift() {
  if (!GiftPrefab) return;
  engine::GameObject* gift = RewardBoxes::PlaceOnFreeCell(*GiftPrefab);
  if (gift == nullptr) return;
  // With best tier 6 the crate gets index 4; the floor at 0 covers best tiers 0 and 1.
  if (auto* crate = gift->GetComponent<Crate>()) crate->MinionIndex = std::max(BestTier() - kTiersBelowBest, 0);
  if (SuccessGiftPanel) SuccessGiftPanel->SetActive(true);
  _activated = true;
  // Read before the level goes up: a claim at level 0 starts 90 s and then stores level 1.
  _currTimer = static_cast<float>(Timer());
  GiftNotAvailable();
  _giftLevel = std::min(_giftLevel + 1, kMaxGiftLevel);
  engine::Prefs::SetInt(kGiftLevelKey, _giftLevel);
  SoundManager::Play(Sounds::DropBox);
  if (auto* analytics = AnalyticsManager::Instance()) analytics->SendEvent(AnalyticsEvent::Drop_GiftBox);
}

void GiftBox::OnClick_CloseSuccessPanel() {
  if (SuccessGiftPanel) SuccessGiftPanel->SetActive(false);
  SoundManager::Play(Sounds::ClosePanel);
}
