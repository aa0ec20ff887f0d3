/*
 * Drops mystery boxes on the board at intervals and runs the panel that opens when one is tapped.
 * Update drives the timer, and each drop restarts it. The panel draws a starting tier, rewarded
 * videos raise it, and closing turns it into a crate. _currMinionIndex carries the tier through
 * these steps, and panelOpen_ limits both the upgrades and the crate to an open panel.
 */
#include "game/boosters/reward_boxes/mystery_box.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/time.h"
#include "game/board/grid/crates_manager.h"
#include "game/board/grid/map.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/tutorial/tutorial_manager.h"
#include "game/boosters/reward_boxes/reward_box_placement.h"
#include "game/monetisation/ads_manager.h"
#include "game/services/analytics_manager.h"

namespace {
int32_t BestTier() {
  const MinionsManager* minions = MinionsManager::Instance();
  return minions ? minions->LastUnlockedMinion : 0;
}
}  // namespace

void MysteryBox::StartTimer() {
  // Update calls this each frame until it succeeds, so the interval begins as soon as the best
  // tier reaches 3.
  if (!Enable || _activated || BestTier() <= kStartsAboveTier) return;
  _activated = true;
  _currTimer = static_cast<float>(_timer);
}

void MysteryBox::Update() {
  // Every game past the tutorial gets the box, not only one loaded from the older save file.
  if (!_activated && TutorialManager::Finished()) StartTimer();
  if (_activated && _currTimer > 0) {
    _currTimer -= engine::Time::deltaTime();
  } else {
    // With no free cell the timer stays at or below zero, so the drop is tried again every frame
    // until one opens up.
    DropMysteryBoxIfAvailable();
  }
}

void MysteryBox::DropMysteryBoxIfAvailable() {
  const Map* map = Map::Instance();
  if (!Enable || !_activated || _currTimer > 0 || map == nullptr || map->GetRndFreeCellTransform() == nullptr) return;
  DropBox();
}

void MysteryBox::DropBox() {
  if (MystebyBoxPrefab) RewardBoxes::PlaceOnFreeCell(*MystebyBoxPrefab);
  _currTimer = static_cast<float>(_timer);
}

void MysteryBox::ShowRewardPanel(const std::string& titleText) {
  SoundManager::Play(Sounds::OpenPanel);
  if (PanelGO) PanelGO->SetActive(true);
  if (PanelAnimator) PanelAnimator->SetTrigger("Open");
  if (TitleText) TitleText->text = titleText;
  const int32_t best = BestTier();
  // The target is at least tier 1, so a player with a low best tier still has one to reach.
  _maximumMinionIndex = std::max(best - 4, 1);
  // With best tier 10 the target is 6 and the draw starts at 4; the upper end of the integer range
  // is excluded, giving 4 or 5, so one or two videos reach the target.
  const int32_t lowest = std::max(best - 6, 0);
  int32_t tier =
      lowest < _maximumMinionIndex ? engine::Random::Range(lowest, _maximumMinionIndex) : _maximumMinionIndex;
  // With best tier 5 the target is 1 and the draw gives 0, which is lifted to 1, so the panel
  // opens as already upgraded.
  if (tier == 0) tier = 1;
  _currMinionIndex = tier;
  ShowTier();
  if (UpgradedSuccesfulGO) UpgradedSuccesfulGO->SetActive(false);
  if (UpgradeButtonGO) UpgradeButtonGO->SetActive(true);
  if (WatchAdTextGO) WatchAdTextGO->SetActive(true);
  // Comes after the widgets are reset, because ShowUpgraded reverses the same three.
  if (_currMinionIndex >= _maximumMinionIndex) ShowUpgraded();
  if (CloseButtonGO) CloseButtonGO->SetActive(false);
  Invoke("ShowCloseButton", kCloseButtonDelay, [this] {
    if (CloseButtonGO) CloseButtonGO->SetActive(true);
  });
  if (TitleAnimator) TitleAnimator->SetTrigger("Start");
  panelOpen_ = true;
}

void MysteryBox::ShowTier() {
  const MinionsManager* minions = MinionsManager::Instance();
  // An index that is no tier keeps the previous name and picture instead of reading outside the
  // lists.
  if (minions == nullptr || !minions->IsTier(_currMinionIndex)) return;
  if (MinionNameText) MinionNameText->text = minions->Names[static_cast<size_t>(_currMinionIndex)];
  if (MinionImg) MinionImg->sprite = minions->Sprites[static_cast<size_t>(_currMinionIndex)];
}

void MysteryBox::ShowUpgraded() {
  if (UpgradeButtonGO) UpgradeButtonGO->SetActive(false);
  if (WatchAdTextGO) WatchAdTextGO->SetActive(false);
  if (UpgradedSuccesfulGO) UpgradedSuccesfulGO->SetActive(true);
}

void MysteryBox::OnClick_Upgrade() {
  if (auto* ads = AdsManager::Instance())
    ads->ShowRewardedVideo(VideoType::MysteryBox, this, &MysteryBox::VideoWatchedCallback);
}

void MysteryBox::VideoWatchedCallback() {
  // A video can finish after the panel was closed; its crate has been spawned by then, so a raise
  // would come too late.
  if (!panelOpen_ || _currMinionIndex >= _maximumMinionIndex) return;
  _currMinionIndex += 1;
  ShowTier();
  if (auto* analytics = AnalyticsManager::Instance()) analytics->SendEvent(AnalyticsEvent::Video_MysteryBox);
  if (_currMinionIndex >= _maximumMinionIndex) {
    ShowUpgraded();
    SoundManager::Play(Sounds::OpenPanel);
  }
}

void MysteryBox::OnClick_Close() {
  // One crate per panel, however often the button is pressed during its closing.
  if (!panelOpen_) return;
  panelOpen_ = false;
  if (PanelAnimator) PanelAnimator->SetTrigger("Close");
  // The 0.5 s delay outlasts the 0.3 s closing tween that the view registers.
  Invoke("HidePanel", kHideDelay, [this] {
    if (PanelGO) PanelGO->SetActive(false);
  });
  if (auto* crates = CratesManager::Instance()) crates->SpawnCrate(_currMinionIndex, false);
  SoundManager::Play(Sounds::ClosePanel);
}
