/*
 * Awake and each resume take the same path: an initialized SDK is activated at once, otherwise it
 * is initialized first and activated from the callback.
 */
#include "game/services/palzo_analytics_manager.h"

#include "engine/game_object.h"
#include "platform/social/social_sdk.h"

namespace Palzo {

void PalzoAnalyticsManager::Awake() { ActivateOrInit(); }

void PalzoAnalyticsManager::OnApplicationPause(bool paused) {
  if (!paused) ActivateOrInit();
}

void PalzoAnalyticsManager::ActivateOrInit() {
  platform::SocialSdk& sdk = platform::SocialSdk::Current();
  if (sdk.IsInitialized()) {
    sdk.ActivateApp();
    return;
  }
  // The callback fetches the SDK again and captures nothing, so it does not depend on this
  // component still existing.
  sdk.Init([] { platform::SocialSdk::Current().ActivateApp(); });
}

}  // namespace Palzo
