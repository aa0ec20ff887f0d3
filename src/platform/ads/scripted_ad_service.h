#pragma once
// An ad service that does only what its test tells it: it records every call the game makes, and
// the test decides when initialisation ends, loads succeed or fail, ads show, pay or close.
// Whatever the test triggers is still delivered on the service's next frame, like a real service.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/ad_mediation.h"

namespace platform {

class ScriptedAdService : public AdMediation {
 public:
  void SetSdkKey(const std::string& sdkKey) override;
  void InitializeSdk() override;
  bool IsInitialized() const override { return initialized; }
  void SetHasUserConsent(bool hasUserConsent) override;
  platform::ConsentFlowUserGeography GetConsentFlowUserGeography() const override { return geography; }
  bool AwaitsConsent() const override { return false; }
  void ShowCmpForExistingUser(std::function<void()> done) override;
  void LoadRewardedAd(Id adUnitId) override;
  bool IsRewardedAdReady(Id adUnitId) const override;
  void ShowRewardedAd(Id adUnitId) override;
  void LoadInterstitial(Id adUnitId) override;
  bool IsInterstitialReady(Id adUnitId) const override;
  void ShowInterstitial(Id adUnitId) override;
  void CreateBanner(Id adUnitId, BannerPosition position) override;
  void SetBannerBackgroundColor(Id adUnitId, engine::Color color) override;
  void ShowBanner(Id adUnitId) override;
  void HideBanner(Id adUnitId) override;

  // The test's side.
  void ReportInitialized();
  void CompleteLoad(AdFormat format, const std::string& adUnitId);
  void FailLoad(AdFormat format, const std::string& adUnitId, std::string message = "No fill");
  void FailDisplay(AdFormat format, const std::string& adUnitId);
  void Display(AdFormat format, const std::string& adUnitId);
  void Click(AdFormat format, const std::string& adUnitId);
  void Hide(AdFormat format, const std::string& adUnitId);
  void Reward(const std::string& adUnitId);
  void PayRevenue(AdFormat format, const std::string& adUnitId, std::optional<AdInfo> info);
  void Collapse(const std::string& adUnitId);
  void Expand(const std::string& adUnitId);
  // The ad information the service reports for a unit unless the test gives its own.
  static AdInfo InfoFor(AdFormat format, const std::string& adUnitId);

  // How many recorded calls equal `call` ("InitializeSdk", "LoadRewardedAd <unit>", ...).
  int CallCount(std::string_view call) const;

  std::vector<std::string> calls;
  ConsentFlowUserGeography geography = ConsentFlowUserGeography::Other;
  std::optional<bool> hasUserConsent;
  std::string sdkKey;
  bool initialized = false;
  std::map<std::string, bool, std::less<>> ready;  // rewarded and interstitial units
  std::map<std::string, bool, std::less<>> bannerShown;
  std::optional<BannerPosition> bannerPosition;
  std::optional<engine::Color> bannerColor;

 private:
  void Record(std::string call) { calls.push_back(std::move(call)); }
};

}  // namespace platform
