#pragma once
// Where the promotion kit runs: the promotion server's API root and the game's ids there, settings
// beside the ad keys. An empty base address leaves the kit unstarted.
#include <string>

#include "game/config/settings_file.h"

struct PromoSettings {
  static constexpr const char* kBaseURL = "promo_base_url";
  static constexpr const char* kAndroidAppID = "promo_android_app_id";
  static constexpr const char* kAppleAppID = "promo_apple_app_id";
  static constexpr const char* kStorePageURL = "store_page_url";
  static constexpr const char* kUdidPrefix = "promo_udid_prefix";

  std::string baseURL;  // ends in "/api/v2"
  int androidAppID = 0;
  int appleAppID = 0;
  std::string storePageURL;
  std::string udidPrefix = "QK";

  // An unusable base address (not http or https) is logged and treated as empty.
  static PromoSettings From(const SettingsFile& settings);
  bool enabled() const { return !baseURL.empty(); }
};
