#pragma once
// The start-up consent step: outside the consent region it is done once per installation and
// starts the ads; inside it the consent dialog comes 1 s into every start, and the ad service gets
// the player's "Ads" answer when the dialog closes.
#include "engine/component.h"
#include "engine/coroutine.h"
#include "platform/consent/consent_dialog.h"

class ConsentManager : public engine::Behaviour {
 public:
  static constexpr const char* kUserConsentKey = "UserConsent";
  static constexpr const char* kAdsSection = "Ads";
  static constexpr const char* kAdsTitle = "Ads Personalization";
  static constexpr const char* kAdsDescription =
      "When enabled, you'll see ads that are more relevant to you. Otherwise, you will still receive ads, but they "
      "will no longer be tailored toward you.";
  static constexpr float kDialogDelay = 1;

  engine::Ref<platform::ConsentDialog> dialog;

  void Start() override;

  // For a settings control: the dialog again.
  void ShowGDPRConsent();
  engine::Routine ShowGDPRConsentDialogAndWait();

 private:
  platform::ConsentDialogContent DialogContent() const;
  void TellAdsTheAnswer() const;
};
