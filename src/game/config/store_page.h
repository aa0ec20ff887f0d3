#pragma once
// The app store's page of an app, from the setting "store_page_url": an https address in which
// "{app_id}" stands for the app's identifier. The rate box opens the game's own page ("app_id");
// the promotion kit opens the pages of the games it shows.
#include <optional>
#include <string>
#include <string_view>

#include "game/config/settings_file.h"

struct StorePage {
  static constexpr const char* kSetting = "store_page_url";
  static constexpr const char* kAppIdSetting = "app_id";

  // The page of `appId`, its id URL-encoded into the address; nullopt with a log line when the
  // setting is missing, is not https or has no "{app_id}".
  static std::optional<std::string> For(const SettingsFile& settings, std::string_view appId);
  // The game's own page.
  static std::optional<std::string> Own(const SettingsFile& settings);
};
