#pragma once
// The social SDK on the desktop: initialises at once; each activation is one "app_activated" line in
// the analytics file of the data folder.
#include "platform/social/social_sdk.h"

namespace platform {

class DesktopSocialSdk : public SocialSdk {
 public:
  bool IsInitialized() const override { return initialized_; }
  void Init(std::function<void()> onInitialized) override;
  void ActivateApp() override;

 private:
  bool initialized_ = false;
};

}  // namespace platform
