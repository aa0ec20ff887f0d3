/*
 * Hides its own object on enabling unless the ad service reports the Gdpr geography; a missing
 * manager or mediation counts as outside, and the flow's result is ignored.
 */
#include "game/services/consent/consent_settings.h"

#include "engine/game_object.h"
#include "game/monetisation/max_manager.h"

void ConsentSettings::OnEnable() {
  const MaxManager* ads = MaxManager::Instance();
  const bool inRegion = ads && ads->mediation &&
                        ads->mediation->GetConsentFlowUserGeography() == platform::ConsentFlowUserGeography::Gdpr;
  if (!inRegion) gameObject()->SetActive(false);
}

void ConsentSettings::LoadAndShowCmpFlow() {
  MaxManager* ads = MaxManager::Instance();
  if (ads && ads->mediation) ads->mediation->ShowCmpForExistingUser([] {});
}
