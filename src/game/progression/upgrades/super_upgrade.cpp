/*
 * Grants several levels to a row after a video and shows how many. The levels are added while the
 * reward is being shown, so closing it only hides the view.
 */
#include "game/progression/upgrades/super_upgrade.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "game/progression/upgrades/upgrade_ui_item.h"
#include "game/services/analytics_manager.h"
#include "game/services/palzo_analytics_manager.h"

namespace {
void Appear(engine::GameObject* o) {
  if (auto* animator = o ? o->GetComponent<engine::Animator>() : nullptr) animator->SetTrigger("Appear");
}
}  // namespace

// The last level is max - 1. With a Power of 10 and a max of 40, level 20 gains 10, level 35 gains
// 4 to end on 39, and level 39 gains 0.
int32_t SuperUpgrade::LevelsFor(const UpgradeUIItem& row) const {
  const int32_t level = row.GetCurrentLevel();
  const int32_t max = row.GetMaxLevel();
  if (level + Power < max) return Power;
  return std::max(0, max - 1 - level);
}

void SuperUpgrade::ShowRewardOnVideoWatched(UpgradeUIItem& row) {
  if (reward) reward->SetActive(true);
  if (iconImage && row.GetIconImage()) iconImage->sprite = row.GetIconImage()->sprite;
  if (iconImage) Appear(iconImage->gameObject());
  if (rewardText) Appear(rewardText->gameObject());
  // Taken once, before the row's level changes, so the number shown is the number granted.
  const int32_t p = LevelsFor(row);
  if (rewardText) rewardText->text = "+" + std::to_string(p);
  row.ApplySuperUpgrade(p);
  if (auto* analytics = AnalyticsManager::Instance()) analytics->SendEvent(AnalyticsEvent::Video_SuperUpgrade);
  if (auto* social = engine::ActiveScene().FindObjectOfType<Palzo::PalzoAnalyticsManager>())
    social->TrackEvent("super_upgrade_shown");
}

void SuperUpgrade::OnClick_GetReward() {
  if (reward) reward->SetActive(false);
}
