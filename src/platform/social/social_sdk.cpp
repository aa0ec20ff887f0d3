/*
 * Returns the replacement SDK if one is set, else a desktop one built on first use.
 */
#include "platform/social/social_sdk.h"

#include "platform/social/desktop_social_sdk.h"

namespace platform {

namespace {
SocialSdk* g_chosen = nullptr;
}

SocialSdk& SocialSdk::Current() {
  static DesktopSocialSdk desktop;
  return g_chosen ? *g_chosen : desktop;
}

void SocialSdk::Use(SocialSdk* sdk) { g_chosen = sdk; }

}  // namespace platform
