#pragma once
// The social SDK for tests: counts initialisations and activations; initialisation completes at once
// or when the test says so.
#include <functional>

#include "platform/social/social_sdk.h"

namespace platform {

class RecordingSocialSdk : public SocialSdk {
 public:
  bool initialized = false;
  bool completeAtOnce = true;
  int initCalls = 0;
  int activations = 0;

  bool IsInitialized() const override { return initialized; }
  void Init(std::function<void()> onInitialized) override;
  void ActivateApp() override { ++activations; }

  void CompleteInit();

 private:
  std::function<void()> pending_;
};

}  // namespace platform
