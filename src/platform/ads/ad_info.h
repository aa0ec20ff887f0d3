#pragma once
// What the ad-mediation service tells the game about one ad, one failure or one reward.
#include <string>

namespace platform {

enum class AdFormat { Rewarded, Interstitial, Banner };

// The format's name as the service reports it in ad information.
const char* AdFormatName(AdFormat format);

struct AdInfo {
  std::string adUnitIdentifier;
  std::string adFormat;
  std::string networkName;
  std::string placement;
  double revenue = 0;  // USD

  // The service's one-line description of the ad, as written to the log.
  std::string Description() const;
};

struct AdError {
  int code = 0;
  std::string message;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

// Whether the service judges the player to be where personalised ads need consent first.
enum class ConsentFlowUserGeography { Unknown, Gdpr, Other };

struct SdkConfiguration {
  bool isSuccessfullyInitialized = true;
  ConsentFlowUserGeography consentFlowUserGeography = ConsentFlowUserGeography::Unknown;
};

enum class BannerPosition { TopCenter, BottomCenter };

}  // namespace platform
