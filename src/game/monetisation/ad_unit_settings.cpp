/*
 * Reads the four ad settings through one helper, which logs an absent key and puts an empty string
 * in its place, so a single gap does not stop the rest from loading.
 */
#include "game/monetisation/ad_unit_settings.h"

#include "engine/log.h"

namespace {
std::string Required(const SettingsFile& settings, const char* key) {
  if (std::optional<std::string> value = settings.Get(key)) return *value;
  engine::Log::Error(std::string("The setting ") + key + " is missing");
  return {};
}
}  // namespace

AdUnitSettings AdUnitSettings::From(const SettingsFile& settings) {
  AdUnitSettings s;
  s.sdkKey = Required(settings, kSdkKey);
  s.rewardedAdUnitId = Required(settings, kRewardedUnit);
  s.interstitialAdUnitId = Required(settings, kInterstitialUnit);
  s.bannerAdUnitId = Required(settings, kBannerUnit);
  return s;
}
