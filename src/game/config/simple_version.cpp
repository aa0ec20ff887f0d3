/*
 * Registers the live variant switch and, when asked, reveals the simplified interface, turning
 * player levels on and booster extension offers off.
 */
#include "game/config/simple_version.h"

#include "game/board/save/stored_value.h"
#include "game/boosters/ticket_boosters/extend_bonus_for_video.h"
#include "game/progression/levels/levels_manager.h"

namespace Configuration {

bool SimpleVersion::Stored() { return ReadStoredFlag(kStoredKey); }

void SimpleVersion::OnAttached() {
  // A template must not become the instance that Existing and IsEnabled answer from.
  if (gameObject()->isTemplate()) return;
  instance_ = this;
}

void SimpleVersion::Activate() {
  for (const engine::Ref<engine::GameObject>* part :
       {&level, &topCoins, &coinsBoostX2, &collection, &upgrade, &upgradeDetails, &settings, &speed, &speedDetails,
        &profit, &profitDetails}) {
    if (*part) (*part)->SetActive(true);
  }
  // No offer to extend a booster for a video in this version.
  Invoke("DisableExtendOffer", kExtendOfferOffDelay, [this] {
    // Runs after the delay and overwrites whatever FeatureEnabled was set to in the meantime.
    if (extendBonusForVideo) extendBonusForVideo->FeatureEnabled = false;
  });
  if (auto* levels = Levels::LevelsManager::Instance()) levels->EnableLevels();
}

void SimpleVersion::ShowTop() {
  if (top) top->SetActive(true);
}

}  // namespace Configuration
