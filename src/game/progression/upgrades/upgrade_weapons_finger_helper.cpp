/*
 * Shows a hint finger after a delay: OnUpgradeAvailable schedules ShowFinger, and OnUpgrade hides
 * the finger and clears canShowFinger, which ShowFinger tests when it runs.
 */
#include "game/progression/upgrades/upgrade_weapons_finger_helper.h"

void UpgradeWeaponsFingerHelper::OnUpgradeAvailable() {
  if (!featureEnabled || canShowFinger) return;
  canShowFinger = true;
  Invoke("ShowFinger", kShowDelay, [this] { ShowFinger(); });
}

void UpgradeWeaponsFingerHelper::OnUpgrade() {
  canShowFinger = false;
  if (finger) finger->SetActive(false);
}

void UpgradeWeaponsFingerHelper::ShowFinger() {
  if (canShowFinger && finger) finger->SetActive(true);
}
