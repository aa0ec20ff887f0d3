#pragma once
// The ad-mediation service's key for this game and its three ad unit identifiers, from the settings.
#include <string>

#include "game/config/settings_file.h"

struct AdUnitSettings {
  static constexpr const char* kSdkKey = "ads_sdk_key";
  static constexpr const char* kRewardedUnit = "ads_rewarded_unit_id";
  static constexpr const char* kInterstitialUnit = "ads_interstitial_unit_id";
  static constexpr const char* kBannerUnit = "ads_banner_unit_id";

  std::string sdkKey;
  std::string rewardedAdUnitId;
  std::string interstitialAdUnitId;
  std::string bannerAdUnitId;

  // A missing key is logged and left empty: the service then refuses what needs it.
  static AdUnitSettings From(const SettingsFile& settings);
};
