#include "game/services/service_links.h"

#include "game/config/store_page.h"

ServiceLinks ServiceLinks::From(const SettingsFile& settings) {
  ServiceLinks links;
  links.privacyPolicy = settings.Required(kPrivacyPolicy);
  links.privacyRules = settings.Required(kPrivacyRules);
  for (size_t i = 0; i < kPartnerPolicies.size(); ++i)
    links.partnerPolicies[i] = settings.Required(kPartnerPolicies[i]);
  links.supportEmail = settings.Required(kSupportEmail);
  links.contactPage = settings.Required(kContactPage);
  links.moreGames = settings.Required(kMoreGames);
  links.connectivityProbe = settings.Required(kConnectivityProbe);
  links.storePage = StorePage::Own(settings).value_or("");
  return links;
}
