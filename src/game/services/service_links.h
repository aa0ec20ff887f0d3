#pragma once
// Every outside address the player services use, from the settings (each one a setting, so a
// build or a test can point them elsewhere).
#include <array>
#include <string>

#include "game/config/settings_file.h"

struct ServiceLinks {
  static constexpr const char* kPrivacyPolicy = "privacy_policy_url";
  static constexpr const char* kPrivacyRules = "privacy_rules_url";
  // The dialog's outside policies: the engine maker's, the ad mediation's, the social network's and
  // those of the four ad networks served through the mediation.
  static constexpr std::array<const char*, 7> kPartnerPolicies = {
      "engine_privacy_url",       "ad_mediation_privacy_url", "social_network_privacy_url", "ad_network_1_privacy_url",
      "ad_network_2_privacy_url", "ad_network_3_privacy_url", "ad_network_4_privacy_url"};
  static constexpr std::array<const char*, 7> kPartnerNames = {
      "Game engine", "Ad mediation", "Social network", "Ad network 1", "Ad network 2", "Ad network 3", "Ad network 4"};
  static constexpr const char* kSupportEmail = "support_email";
  static constexpr const char* kContactPage = "contact_page_url";
  static constexpr const char* kMoreGames = "more_games_url";
  static constexpr const char* kConnectivityProbe = "connectivity_probe_url";

  std::string privacyPolicy;
  std::string privacyRules;
  std::array<std::string, 7> partnerPolicies;
  std::string supportEmail;
  std::string contactPage;
  std::string moreGames;
  std::string connectivityProbe;
  std::string storePage;  // the game's own page; empty when the setting is unusable

  // A missing key is logged and left empty; an empty address is refused where it is opened.
  static ServiceLinks From(const SettingsFile& settings);
};
