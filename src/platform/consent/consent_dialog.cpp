/*
 * Keeps the player's consent answers and runs the dialog that collects them. Awake loads the
 * stored answers, and Show copies them into a working list that the switches change. Only the
 * accept button moves that list into the stored states, writes the file and runs the caller's
 * callback, so flipping a switch alone saves nothing.
 */
#include "platform/consent/consent_dialog.h"

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "platform/consent/consent_region.h"
#include "platform/locale/locale_info.h"
#include "platform/url/link_opener.h"

namespace platform {

std::string_view ConsentStateName(ConsentState state) {
  switch (state) {
    case ConsentState::Accepted:
      return "Accepted";
    case ConsentState::Rejected:
      return "Rejected";
    case ConsentState::Unknown:
      break;
  }
  return "Unknown";
}

void ConsentDialog::Awake() { Load(); }

void ConsentDialog::Load() {
  std::optional<std::string> text = engine::ReadFile(engine::DataFolder::File(kFileName));
  if (!text) return;
  // With exceptions turned off, bad JSON comes back as a discarded value, which is tested below.
  const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    engine::Log::Warning("The consent answers are unreadable; the player will be asked again");
    return;
  }
  termsAccepted_ = doc.value("terms_accepted", false);
  // Entries that are not booleans are skipped, so those sections stay Unknown and use their
  // initial setting when shown.
  if (auto sections = doc.find("sections"); sections != doc.end() && sections->is_object())
    for (const auto& [id, on] : sections->items())
      if (on.is_boolean()) states_[id] = on.get<bool>();
}

void ConsentDialog::Store() const {
  nlohmann::json doc = {{"terms_accepted", termsAccepted_}, {"sections", nlohmann::json::object()}};
  for (const auto& [id, on] : states_) doc["sections"][id] = on;
  if (engine::DataFolder::Create()) engine::WriteFileAtomic(engine::DataFolder::File(kFileName), doc.dump(2) + "\n");
}

ConsentState ConsentDialog::GetConsentState(std::string_view sectionId) const {
  auto it = states_.find(sectionId);
  if (it == states_.end()) return ConsentState::Unknown;
  return it->second ? ConsentState::Accepted : ConsentState::Rejected;
}

bool ConsentDialog::IsUserPossiblyInEEA() const { return IsConsentRegion(LocaleInfo::Current().region); }

bool ConsentDialog::Show(ConsentDialogContent content, std::function<void()> onClosed) {
  // A second call while the dialog is open is refused and leaves the first content and callback in
  // place.
  if (IsShowing()) return false;
  engine::GameObject* overlay = gameObject()->scene()->Find(overlayPath);
  if (!overlay) {
    engine::Log::Error("Nowhere to show the consent dialog");
    return false;
  }
  content_ = std::move(content);
  onClosed_ = std::move(onClosed);
  shownStates_.clear();
  for (const ConsentSection& section : content_.sections) {
    const ConsentState state = GetConsentState(section.id);
    // A stored answer wins over the section's default: one rejected earlier opens switched off
    // even when initiallyOn is true.
    shownStates_.push_back(state == ConsentState::Unknown ? section.initiallyOn : state == ConsentState::Accepted);
  }
  // The handlers test this reference on each tap instead of relying on a bare this.
  engine::Ref<ConsentDialog> self(this);
  view_ = BuildConsentDialog(
      overlay, content_, shownStates_,
      [self](size_t i) {
        if (self) self->OnClick_Switch(i);
      },
      [self](size_t i) {
        if (self) self->OnClick_Link(i);
      },
      [self] {
        if (self) self->OnClick_Accept();
      });
  return true;
}

void ConsentDialog::OnClick_Switch(size_t section) {
  if (section >= shownStates_.size()) return;
  shownStates_[section] = !shownStates_[section];
  if (section < view_.switches.size()) ShowSwitch(view_.switches[section].get(), shownStates_[section]);
}

void ConsentDialog::OnClick_Link(size_t link) {
  if (link < content_.policyLinks.size()) LinkOpener::Current().Open(content_.policyLinks[link].address);
}

void ConsentDialog::OnClick_Accept() {
  if (!IsShowing()) return;
  termsAccepted_ = true;
  for (size_t i = 0; i < content_.sections.size() && i < shownStates_.size(); ++i)
    states_[content_.sections[i].id] = shownStates_[i];
  Store();
  engine::Destroy(view_.root.get());
  // The view and the callback are both cleared before the callback runs, so it sees IsShowing() as
  // false and may call Show again.
  view_ = {};
  if (auto done = std::exchange(onClosed_, nullptr)) done();
}

}  // namespace platform
