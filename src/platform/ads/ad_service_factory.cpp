/*
 * Adds the ad service component that suits the mode to the given host object.
 */
#include "platform/ads/ad_service_factory.h"

#include "platform/ads/local_ad_service.h"
#include "platform/ads/scripted_ad_service.h"

namespace platform {

AdMediation* AddAdService(engine::GameObject* host, AdMode mode) {
  if (mode == AdMode::Scripted) return host->AddComponent<ScriptedAdService>();
  auto* local = host->AddComponent<LocalAdService>();
  // Set before the caller can start the service, because InitializeSdk reads the start delay from
  // it.
  local->settings = LocalAdSettings::ForMode(mode);
  return local;
}

}  // namespace platform
