/*
 * Builds a store page link from a template and an app id, and passes it to an opener. An empty
 * link stands for any input that cannot make one, so the caller has one case to test.
 */
#include "game/crosspromo/appstore_handler.h"

#include "game/crosspromo/quarn_logs.h"
#include "game/crosspromo/url_encode.h"

std::string AppstoreHandler::StoreLink(const std::string& pageTemplate, const std::string& appID) {
  const auto at = pageTemplate.find(kAppIdField);
  if (appID.empty() || at == std::string::npos || !pageTemplate.starts_with("https://")) return "";
  std::string link = pageTemplate;
  // Only the first "{app_id}" is replaced.
  link.replace(at, kAppIdField.size(), UrlEncode(appID));
  return link;
}

bool AppstoreHandler::openAppInStore(const std::string& appID) {
  const std::string link = StoreLink(storePageURL, appID);
  // The finished link is checked again, by the platform's own rule, before an opener sees it.
  if (link.empty() || !platform::IsOpenableAddress(link)) {
    QuarnLogs::LogError("AppstoreHandler:: no store page address for " + appID + " (setting store_page_url)");
    return false;
  }
  // Chosen at the click, so a headless run's recording opener is the one asked.
  platform::LinkOpener& chosen = opener ? *opener : platform::LinkOpener::Current();
  const bool opened = chosen.Open(link);
  if (!opened) QuarnLogs::LogError("AppstoreHandler:: the store page could not be opened");
  return opened;
}
