#pragma once
// The settings' feedback entries: the contact page, the maker's other games, and an e-mail
// pre-filled with the player's state and device.
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/ui/ui.h"

class Feedback : public engine::Behaviour {
 public:
  static constexpr const char* kSubject = "Vornak Feedback/Bug";
  // Where the tickets keep their count after every change.

  engine::Ref<engine::Text> versionText;
  std::string supportEmail;
  std::string contactPage;
  std::string moreGames;

  void Awake() override;

  void OpenFeedbackPage();
  void OnClick_MoreGames();
  void SendEmail();

  // The e-mail's body: the state and device lines, in their fixed order.
  std::string EmailBody() const;
  // URL-encoded with spaces as "%20".
  static std::string MyEscapeURL(std::string_view text);
};
