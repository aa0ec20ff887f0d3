/*
 * Builds a store page address from the settings, checking the address before the app id so that
 * one log line names the first problem.
 */
#include "game/config/store_page.h"

#include "engine/log.h"
#include "platform/url/url_escape.h"

std::optional<std::string> StorePage::For(const SettingsFile& settings, std::string_view appId) {
  const std::optional<std::string> address = settings.Get(kSetting);
  if (!address) {
    engine::Log::Error(std::string("The setting ") + kSetting + " is missing");
    return std::nullopt;
  }
  // The comparison is case-sensitive, so a scheme in capitals is refused.
  if (!address->starts_with("https://") || address->find("{app_id}") == std::string::npos) {
    engine::Log::Error(std::string("The setting ") + kSetting + " is not an https address with {app_id} in it");
    return std::nullopt;
  }
  if (appId.empty()) {
    engine::Log::Error("No app id for the store page");
    return std::nullopt;
  }
  return platform::FillAppId(*address, appId);
}

std::optional<std::string> StorePage::Own(const SettingsFile& settings) {
  // A missing id becomes an empty text, which For rejects and logs.
  return For(settings, settings.Get(kAppIdSetting).value_or(""));
}
