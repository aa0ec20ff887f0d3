#pragma once
// The consent dialog on the screen: one row per section with its switch, the privacy-policy
// links, and the accept button that closes it.
#include <functional>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui/ui.h"

namespace platform {

struct ConsentSection {
  std::string id;
  std::string title;
  std::string description;
  bool initiallyOn = true;
};

struct PolicyLink {
  std::string title;
  std::string address;
};

struct ConsentDialogContent {
  std::string title = "Your privacy";
  std::vector<ConsentSection> sections;
  std::vector<PolicyLink> policyLinks;
};

struct ConsentDialogView {
  engine::Ref<engine::GameObject> root;
  std::vector<engine::Ref<engine::Image>> switches;  // one per section
};

inline constexpr const char* kSwitchOnSprite = "toggle_on";
inline constexpr const char* kSwitchOffSprite = "toggle_off";

// Sections are named "Section_<id>" with a "Switch" button; links "Link_<n>"; "AcceptButton".
ConsentDialogView BuildConsentDialog(engine::GameObject* overlay, const ConsentDialogContent& content,
                                     const std::vector<bool>& states, std::function<void(size_t)> onSwitch,
                                     std::function<void(size_t)> onLink, std::function<void()> onAccept);
void ShowSwitch(engine::Image* image, bool on);

}  // namespace platform
