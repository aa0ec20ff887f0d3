#pragma once
// Opens the game's privacy policy in the player's browser.
#include <string>

#include "engine/component.h"

class PrivacyPolicy : public engine::Behaviour {
 public:
  std::string address;  // from the settings

  void Awake() override;
  void OnClick_Open();
};
