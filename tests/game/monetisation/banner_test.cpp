/*
 * Drives the banner through the ads manager against a scripted ad service, checking both how often
 * the service is asked to show it and whether the bottom bar moves up. A test starts a game with
 * the tutorial finished or not, reports the service as initialised, then steps simulated time.
 * Shows are counted from the service's call log, so a count takes in direct calls as well as the
 * timers that run by themselves five and ten seconds after the start.
 */
#include <string>

#include "engine/game_object.h"
#include "game/board/tutorial/tutorial_manager.h"
#include "game/config/simple_version.h"
#include "game/monetisation/ads_fixture.h"

namespace {

class BannerTest : public AdsFixture {
 protected:
  // The simple-version switch is written once the session exists but before the service reports
  // its start, so whatever follows the report already sees it. The single frame lets that report
  // be handled.
  void StartWithTutorial(bool finished, bool simple = false) {
    StartScripted(false, finished);
    Configuration::SimpleVersion::Instance()->Enabled = simple;
    ads().ReportInitialized();
    Frames(1);
  }
  int shows() { return ads().CallCount("ShowBanner " + bannerId()); }
  float barY() { return adsManager().bottomElementsRT->transform().anchoredPosition.y; }
};

TEST_F(BannerTest, DuringTheTutorialCreatingShowsNothingAndLeavesTheBar) {
  StartWithTutorial(false);
  adsManager().CreateBanner();
  // Two seconds would be enough for the bar to rise, yet fall short of the timers at five and ten
  // seconds, so a show here could come from nothing but the call above.
  Seconds(2);
  EXPECT_EQ(shows(), 0);
  EXPECT_FALSE(adsManager().bottomElementsUp);
  EXPECT_EQ(barY(), 0);
  EXPECT_FALSE(log.Contains("BANNER: CREATE"));
}

TEST_F(BannerTest, AfterTheTutorialCreatingShowsItAndRaisesTheBarOnce) {
  StartWithTutorial(true);
  adsManager().CreateBanner();
  EXPECT_EQ(shows(), 1);
  EXPECT_TRUE(log.Contains("BANNER: CREATE"));
  Seconds(0.5);
  const float halfway = barY();
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, AdsManager::kBottomElementsRaisedY);
  adsManager().CreateBanner();  // no restart of the animation
  // This is 1.05 s after the first create, past the end of the rise. Had the second create
  // restarted the animation, the bar would still be about halfway.
  Seconds(0.55);
  EXPECT_EQ(barY(), AdsManager::kBottomElementsRaisedY);
  adsManager().CreateBanner();
  Seconds(1);
  EXPECT_EQ(barY(), AdsManager::kBottomElementsRaisedY);
  // Each of the three creates asks for a show, although the bar rose once; at about 2.05 s no
  // timer has added one.
  EXPECT_EQ(shows(), 3);
}

TEST_F(BannerTest, TheConfigurationSwitchStopsShowAndCreate) {
  StartWithTutorial(true);
  adsManager().BannerEnabledInConfig = false;
  adsManager().ShowBanner();
  EXPECT_EQ(shows(), 0);
  adsManager().CreateBanner();
  EXPECT_EQ(shows(), 0) << "the delayed create keeps to the switch too";
  EXPECT_FALSE(adsManager().bottomElementsUp);
  // Loading the setting also acts on it: false hides the banner, true shows it and turns the
  // switch back on.
  adsManager().OnLoadedBannerSettingsFromConfig(false);
  EXPECT_EQ(ads().CallCount("HideBanner " + bannerId()), 1);
  adsManager().OnLoadedBannerSettingsFromConfig(true);
  EXPECT_TRUE(adsManager().BannerEnabledInConfig);
  EXPECT_EQ(shows(), 1);
}

TEST_F(BannerTest, ShowWithDelayCreatesNowAndShowsAgainLater) {
  StartWithTutorial(true);
  adsManager().ShowBannerWithDelay(15);
  EXPECT_EQ(shows(), 1);
  Seconds(14.9);
  // The count is read here, not assumed to be 1, because the scene's and the ad layer's own timers
  // have fired by now.
  const int before = shows();
  Seconds(0.2);
  EXPECT_EQ(shows(), before + 1);
}

TEST_F(BannerTest, TheSceneCreatesItFiveSecondsInOnceTheTutorialIsOver) {
  StartWithTutorial(true);
  // 4.8 s and then 5.1 s lie on either side of the five-second mark.
  Seconds(4.8);
  EXPECT_EQ(shows(), 0);
  Seconds(0.3);
  EXPECT_EQ(shows(), 1);
  EXPECT_TRUE(adsManager().bottomElementsUp);
}

TEST_F(BannerTest, TheAdLayerShowsItTenSecondsAfterStartingWhateverTheTutorial) {
  StartWithTutorial(false);
  Seconds(9.8);
  EXPECT_EQ(shows(), 0);
  Seconds(0.3);
  EXPECT_EQ(shows(), 1);
  // A show request alone does not move the bar; during the tutorial it stays down.
  EXPECT_FALSE(adsManager().bottomElementsUp);
}

TEST_F(BannerTest, TheAdLayersTenSecondShowKeepsToTheConfigurationSwitch) {
  StartWithTutorial(false);
  adsManager().BannerEnabledInConfig = false;
  Seconds(10.1);
  EXPECT_EQ(shows(), 0);
}

struct BarCase {
  const char* name;
  bool simple;
  bool raised;
};

class BannerBarTest : public BannerTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(BannerBarTest, ALoadedBannerRaisesTheBarOnlyInTheSimplifiedVersion) {
  StartWithTutorial(false, GetParam().simple);
  ads().CompleteLoad(Format::Banner, bannerId());
  Seconds(1.1);
  EXPECT_EQ(adsManager().bottomElementsUp, GetParam().raised);
  EXPECT_EQ(barY(), GetParam().raised ? AdsManager::kBottomElementsRaisedY : 0);
  // Finishing the tutorial must not move the bar either way: down stays down, raised stays raised.
  adsManager().OnFinishTutorial();
  EXPECT_EQ(adsManager().bottomElementsUp, GetParam().raised);
}

INSTANTIATE_TEST_SUITE_P(Variants, BannerBarTest,
                         ::testing::Values(BarCase{"Regular", false, false}, BarCase{"Simplified", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BannerTest, HidingAsksTheAdLayer) {
  StartWithTutorial(true);
  adsManager().HideBanner();
  EXPECT_EQ(ads().CallCount("HideBanner " + bannerId()), 1);
  EXPECT_FALSE(ads().bannerShown[bannerId()]);
}

}  // namespace
