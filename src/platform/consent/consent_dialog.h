#pragma once
// The consent-dialog package: a dialog of switchable sections and policy links, shown in the game,
// that keeps its answers (terms accepted, each section's state) in "consent.json" in the data
// folder, as a real package keeps them in its own store.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "platform/consent/consent_dialog_view.h"

namespace platform {

enum class ConsentState { Unknown, Accepted, Rejected };
std::string_view ConsentStateName(ConsentState state);

class ConsentDialog : public engine::Behaviour {
 public:
  static constexpr std::string_view kFileName = "consent.json";

  // Where the dialog is drawn, found in the running scene when it opens.
  std::string overlayPath = "Canvas/Overlay";

  void Awake() override;

  bool IsTermsOfServiceAccepted() const { return termsAccepted_; }
  ConsentState GetConsentState(std::string_view sectionId) const;
  // Its own guess from the device's region.
  bool IsUserPossiblyInEEA() const;

  // Shows the dialog; `onClosed` runs once the player has closed it. False when it cannot show.
  bool Show(ConsentDialogContent content, std::function<void()> onClosed);
  bool IsShowing() const { return static_cast<bool>(view_.root); }

  // The player's taps.
  void OnClick_Switch(size_t section);
  void OnClick_Link(size_t link);
  void OnClick_Accept();

 private:
  void Load();
  void Store() const;

  bool termsAccepted_ = false;
  std::map<std::string, bool, std::less<>> states_;
  ConsentDialogContent content_;
  std::vector<bool> shownStates_;
  ConsentDialogView view_;
  std::function<void()> onClosed_;
};

}  // namespace platform
