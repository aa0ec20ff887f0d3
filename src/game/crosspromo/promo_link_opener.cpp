/*
 * Turns away an address the platform check refuses before anything is kept or logged.
 */
#include "game/crosspromo/promo_link_opener.h"

#include "engine/log.h"

bool PromoLinkOpener::Open(std::string_view address) {
  if (!platform::IsOpenableAddress(address)) return false;
  opened.emplace_back(address);
  engine::Log::Info("Store page: " + std::string(address));
  return true;
}
