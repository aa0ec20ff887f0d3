#pragma once
// The social network's SDK: initialised once per run, told each time the app comes to the front.
#include <functional>

namespace platform {

class SocialSdk {
 public:
  virtual ~SocialSdk() = default;

  virtual bool IsInitialized() const = 0;
  virtual void Init(std::function<void()> onInitialized) = 0;
  virtual void ActivateApp() = 0;

  static SocialSdk& Current();
  // Not owned; nullptr restores the desktop SDK.
  static void Use(SocialSdk* sdk);
};

}  // namespace platform
