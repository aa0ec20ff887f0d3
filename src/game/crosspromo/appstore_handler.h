#pragma once
// Opens a promoted app's store page: the store page address setting, with the app's store id
// URL-encoded into its "{app_id}", handed to the platform's outside-link opener.
#include <string>

#include "engine/component.h"
#include "platform/url/link_opener.h"

class AppstoreHandler : public engine::Behaviour {
 public:
  static constexpr std::string_view kAppIdField = "{app_id}";

  std::string storePageURL;                // an https address containing "{app_id}"
  platform::LinkOpener* opener = nullptr;  // the platform's own opener when not set

  // True when the opener was started for the app's page.
  bool openAppInStore(const std::string& appID);
  // The page address for a store id; empty when the setting cannot make one.
  static std::string StoreLink(const std::string& pageTemplate, const std::string& appID);
};
