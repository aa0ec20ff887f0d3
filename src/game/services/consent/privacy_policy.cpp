/*
 * Awake asks the settings for the address only when the component has none, and the click handler
 * opens whatever address Awake left.
 */
#include "game/services/consent/privacy_policy.h"

#include "game/services/service_links.h"
#include "platform/url/link_opener.h"

void PrivacyPolicy::Awake() {
  if (address.empty()) address = ServiceLinks::From(SettingsFile::Load()).privacyPolicy;
}

void PrivacyPolicy::OnClick_Open() { platform::LinkOpener::Current().Open(address); }
