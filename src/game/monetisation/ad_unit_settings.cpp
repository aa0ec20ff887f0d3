#include "game/monetisation/ad_unit_settings.h"

AdUnitSettings AdUnitSettings::From(const SettingsFile& settings) {
  AdUnitSettings s;
  s.sdkKey = settings.Required(kSdkKey);
  s.rewardedAdUnitId = settings.Required(kRewardedUnit);
  s.interstitialAdUnitId = settings.Required(kInterstitialUnit);
  s.bannerAdUnitId = settings.Required(kBannerUnit);
  return s;
}
