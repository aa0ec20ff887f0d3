/*
 * Copies the services' addresses out of the settings into one struct. A missing key does not stop
 * the rest: it is logged, its field stays empty, and the following keys are still read.
 */
#include "game/services/service_links.h"

#include "engine/log.h"
#include "game/config/store_page.h"

namespace {
// Only an absent key is logged; a key that is present with an empty value comes back as it is.
std::string Required(const SettingsFile& settings, const char* key) {
  if (std::optional<std::string> value = settings.Get(key)) return *value;
  engine::Log::Error(std::string("The setting ") + key + " is missing");
  return {};
}
}  // namespace

ServiceLinks ServiceLinks::From(const SettingsFile& settings) {
  ServiceLinks links;
  links.privacyPolicy = Required(settings, kPrivacyPolicy);
  links.privacyRules = Required(settings, kPrivacyRules);
  // Key and result share the index, so partnerPolicies keeps the order of kPartnerPolicies.
  for (size_t i = 0; i < kPartnerPolicies.size(); ++i)
    links.partnerPolicies[i] = Required(settings, kPartnerPolicies[i]);
  links.supportEmail = Required(settings, kSupportEmail);
  links.contactPage = Required(settings, kContactPage);
  links.moreGames = Required(settings, kMoreGames);
  links.connectivityProbe = Required(settings, kConnectivityProbe);
  // Takes its own route through StorePage, and a page that yields no value becomes an empty string
  // without a log entry from here.
  links.storePage = StorePage::Own(settings).value_or("");
  return links;
}
