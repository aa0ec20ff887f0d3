#pragma once
// The in-game privacy notice: in the player's language, it stops the game's time until OK.
#include <array>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/ui/ui.h"

class AnalyticsManager;

class GDPRManager : public engine::Behaviour {
 public:
  static constexpr const char* kAgreedKey = "UserAgreedWithGDPR";
  static constexpr std::array<std::string_view, 30> gdpr_zones = {
      "AT", "BE", "BG", "CH", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GR", "HR", "HU",
      "IE", "IT", "LT", "LU", "LV", "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK", "UK", "GB"};

  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> description;
  engine::Ref<engine::Text> linkDescription;
  engine::Ref<engine::Text> confirm;
  engine::Ref<engine::GameObject> nextButtonInTutorial;
  engine::Ref<AnalyticsManager> analyticsManager;
  std::string privacyRulesAddress;  // from the settings

  void Awake() override;

  bool ShouldAskConsent() const;
  void ShowPanel();
  void OnClick_OK();
  void OnClick_LinkToRules();

  // "DE", "FR", "IT", "ES" or "EN" for a language and a region code, German first.
  static std::string LanguageCode(std::string_view language, std::string_view region);

 private:
  bool nextButtonWasShown_ = false;
};
