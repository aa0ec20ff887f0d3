/*
 * Runs the consent step when the component starts and passes the stored ads answer on to the
 * mediation service. Start chooses by region: outside the EEA it records the step as done and
 * initialises the ads, inside it starts a coroutine that shows the dialog, waits for it to close
 * and then reports the answer. The dialog itself keeps the answer, so this code reads it back each
 * time instead of holding a copy.
 */
#include "game/services/consent/consent_manager.h"

#include "engine/log.h"
#include "engine/store/prefs.h"
#include "game/monetisation/max_manager.h"
#include "game/services/service_links.h"

namespace {
const char* YesNo(bool b) { return b ? "True" : "False"; }
}  // namespace

void ConsentManager::Start() {
  if (!dialog) {
    engine::Log::Error("No consent dialog");
    return;
  }
  engine::Log::Info(std::string("Terms of Service has been accepted: ") + YesNo(dialog->IsTermsOfServiceAccepted()));
  engine::Log::Info("Ads personalization consent state: " +
                    std::string(platform::ConsentStateName(dialog->GetConsentState(kAdsSection))));
  engine::Log::Info(std::string("Is user possibly located in the EEA: ") + YesNo(dialog->IsUserPossiblyInEEA()));
  // The key is written only in the branch for players outside the EEA, so a player inside it who
  // never had it written gets past this check on every start.
  if (engine::Prefs::HasKey(kUserConsentKey)) return;
  if (dialog->IsUserPossiblyInEEA()) {
    // An answer kept from an earlier start lets the ads start while the dialog asks again.
    if (dialog->GetConsentState(kAdsSection) != platform::ConsentState::Unknown) TellAdsTheAnswer();
    ShowGDPRConsent();
    return;
  }
  engine::Prefs::SetInt(kUserConsentKey, 1);
  if (MaxManager* ads = MaxManager::Instance()) ads->Init();
}

void ConsentManager::ShowGDPRConsent() { StartCoroutine(ShowGDPRConsentDialogAndWait()); }

engine::Routine ConsentManager::ShowGDPRConsentDialogAndWait() {
  engine::Log::Info("ShowGDPRConsentDialogAndWait");
  // Real time: a first launch holds the game's time at 0 until the ads start, and they wait for this.
  co_await engine::WaitRealtime(kDialogDelay);
  // ShowGDPRConsent can be called again during the delay. The coroutine that wakes second finds
  // the dialog showing and ends here.
  if (!dialog || dialog->IsShowing()) co_return;
  // The flag is shared with the callback, so it stays valid for whichever of the dialog and this
  // coroutine lasts longer.
  auto closed = std::make_shared<bool>(false);
  if (!dialog->Show(DialogContent(), [closed] { *closed = true; })) co_return;
  auto untilClosed = engine::WaitUntil([closed] { return *closed; });
  co_await untilClosed;
  TellAdsTheAnswer();
}

platform::ConsentDialogContent ConsentManager::DialogContent() const {
  const ServiceLinks links = ServiceLinks::From(SettingsFile::Load());
  platform::ConsentDialogContent content;
  content.sections.push_back({kAdsSection, kAdsTitle, kAdsDescription, true});
  content.policyLinks.push_back({"Idle Armory", links.privacyPolicy});
  for (size_t i = 0; i < links.partnerPolicies.size(); ++i)
    content.policyLinks.push_back({ServiceLinks::kPartnerNames[i], links.partnerPolicies[i]});
  return content;
}

void ConsentManager::TellAdsTheAnswer() const {
  MaxManager* ads = MaxManager::Instance();
  if (!ads || !ads->mediation || !dialog) return;
  // Only Accepted counts as consent; Unknown is passed on as false, just like a refusal.
  ads->mediation->SetHasUserConsent(dialog->GetConsentState(kAdsSection) == platform::ConsentState::Accepted);
}
