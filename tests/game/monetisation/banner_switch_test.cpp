// The configuration's banner switch as a player meets it: a document that turns banners off hides the
// strip and stops its impressions at once, and no later start shows it again.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "game/config/config_loader.h"
#include "game/monetisation/ads_manager.h"
#include "game/monetisation/max_manager.h"
#include "platform/ads/local_ad_service.h"
#include "support/game_fixture.h"

namespace {

constexpr const char* kBannerOff = R"({"DefaultValues": {"banner_enabled": false}})";

// A document handed over whenever the test says, as a configuration server would.
struct LaterSource : Configuration::ConfigSource {
  void Request(Delivery deliver) const override { held = std::move(deliver); }
  mutable Delivery held;
};

class BannerSwitchTest : public GameFixture {
 protected:
  // A returning player past the tutorial, whose ad service started on this device before.
  void StartReturning() {
    store.SetInt(MaxManager::kFirstStartKey, 1);
    store.SetInt("UserConsent", 1);
    StartPastTutorial();
  }
  void WriteDocument(const std::string& text) { std::ofstream(dir.path() / "config.json") << text; }
  size_t BannerImpressions() {
    const auto* ads = dynamic_cast<const platform::LocalAdService*>(MaxManager::Instance()->mediation.get());
    if (!ads) return 0;
    return static_cast<size_t>(std::count_if(ads->impressions().begin(), ads->impressions().end(),
                                             [](const auto& i) { return i.format == platform::AdFormat::Banner; }));
  }
  bool StripShown() {
    const engine::GameObject* strip = scene().Find("Canvas/Overlay/BannerAd");
    return strip && strip->activeInHierarchy();
  }
};

TEST_F(BannerSwitchTest, WithoutADocumentTheStripShowsAndEarnsImpressions) {
  StartReturning();
  Seconds(45);
  EXPECT_TRUE(StripShown());
  EXPECT_GE(BannerImpressions(), 2u) << "the first one and a refresh";
  EXPECT_TRUE(AdsManager::Instance()->bottomElementsUp);
}

TEST_F(BannerSwitchTest, ADocumentThatTurnsBannersOffKeepsThemOffAtThisAndEveryLaterStart) {
  WriteDocument(kBannerOff);
  StartReturning();
  Seconds(45);
  EXPECT_FALSE(StripShown());
  EXPECT_EQ(BannerImpressions(), 0u);
  EXPECT_FALSE(AdsManager::Instance()->bottomElementsUp) << "nothing for the bar to clear";

  std::filesystem::remove(dir.path() / "config.json");
  Restart();
  Seconds(45);
  EXPECT_FALSE(StripShown()) << "the cached document keeps them off";
  EXPECT_EQ(BannerImpressions(), 0u);
}

TEST_F(BannerSwitchTest, ADocumentArrivingWhileTheStripShowsHidesItAtOnce) {
  StartReturning();
  auto later = std::make_shared<LaterSource>();
  scene().FindDeep("Config")->GetComponent<Configuration::ConfigLoader>()->sources.push_back(later);
  Seconds(15);
  ASSERT_TRUE(StripShown());
  ASSERT_TRUE(later->held);
  const size_t before = BannerImpressions();
  later->held({kBannerOff, Configuration::ValueSource::File, "server"});
  Frames(1);
  EXPECT_FALSE(StripShown());
  Seconds(90);
  EXPECT_FALSE(StripShown());
  EXPECT_EQ(BannerImpressions(), before) << "no refresh of a hidden strip";
  EXPECT_FALSE(AdsManager::Instance()->bottomElementsUp);
}

}  // namespace
