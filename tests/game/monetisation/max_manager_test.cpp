/*
 * Exercises the ad layer against a scripted ad service: start-up, loading and reloading of ad
 * units, the stopped clock of a first launch, revenue reports and survival of scene loads. A test
 * starts a session, makes the service report an event such as ready, failed, hidden or paid, and
 * steps a frame so that it is handled before the logged calls are counted. The units are set up
 * once the service has reported its start, so tests about loading report that first.
 */
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/store/prefs.h"
#include "engine/time.h"
#include "game/monetisation/ads_fixture.h"
#include "game/scene/main_scene.h"

namespace {

class MaxManagerTest : public AdsFixture {};

TEST_F(MaxManagerTest, StartsTheServiceWithTheSettingsOfTheBuild) {
  StartScripted();
  EXPECT_EQ(ads().CallCount("InitializeSdk"), 1);
  EXPECT_FALSE(ads().sdkKey.empty());
  EXPECT_EQ(max().rewardedAdUnitId, max().settings.rewardedAdUnitId);
  EXPECT_EQ(max().rewardedAdUnitId.size(), 16u);
  // Calls are counted by unit id throughout these tests, so two units sharing an id could not be
  // told apart.
  EXPECT_NE(max().rewardedAdUnitId, max().interstitialAdUnitId);
  EXPECT_NE(max().interstitialAdUnitId, max().bannerAdUnitId);
}

TEST_F(MaxManagerTest, InitialisingSetsUpTheThreeUnits) {
  StartScripted();
  ads().ReportInitialized();
  Frames(1);
  EXPECT_EQ(engine::Prefs::GetInt(MaxManager::kFirstStartKey), 1);
  EXPECT_EQ(ads().CallCount("LoadInterstitial " + interstitialId()), 1);
  EXPECT_EQ(ads().CallCount("LoadRewardedAd " + rewardedId()), 1);
  EXPECT_EQ(ads().CallCount("CreateBanner " + bannerId()), 1);
  EXPECT_EQ(ads().bannerPosition, platform::BannerPosition::BottomCenter);
  EXPECT_EQ(ads().bannerColor, (engine::Color{1, 1, 1, 1}));
}

TEST_F(MaxManagerTest, InitTwiceBeforeTheServiceIsReadyPaysEachRewardOnce) {
  StartScripted();
  // The service has not reported yet, so this second call reaches it again and the count becomes
  // 2. The rest of the test shows that the repeat leaves no second set of handlers behind.
  max().Init();
  EXPECT_EQ(ads().CallCount("InitializeSdk"), 2);
  // Even a service that reports its start twice sets the units up once.
  ads().ReportInitialized();
  ads().ReportInitialized();
  Frames(1);
  EXPECT_EQ(ads().CallCount("LoadRewardedAd " + rewardedId()), 1);
  LoadVideo();
  VideoReceiver* receiver = AddReceiver("Ticket");
  adsManager().SetReceiver(VideoType::Ticket, receiver, &VideoReceiver::OnVideoWatched);
  adsManager().ShowRewardedVideo(VideoType::Ticket);
  EarnReward();
  EXPECT_EQ(receiver->watched, 1);
  // One load comes from the set-up and one from the hidden video. With handlers registered twice,
  // the hidden video would ask twice and the count would be 3.
  EXPECT_EQ(ads().CallCount("LoadRewardedAd " + rewardedId()), 2) << "the hidden video reloads once";
}

TEST_F(MaxManagerTest, InitOnAStartedServiceDoesNothing) {
  StartScripted();
  ads().ReportInitialized();
  Frames(1);
  // Once the service has started, Init returns without asking again, so the count stays at 1 where
  // the previous test reached 2.
  max().Init();
  EXPECT_EQ(ads().CallCount("InitializeSdk"), 1);
}

// ---- reloading

struct Reload {
  const char* name;
  platform::AdFormat format;
  bool failLoad;  // else: display failure
  double delay;   // seconds until the next request
};

// Runs the same steps for rewarded and interstitial units. A failed load is retried after three
// seconds, which spares a service that has nothing to offer, while a failed display asks for a new
// ad at once.
class MaxManagerReloadTest : public MaxManagerTest, public ::testing::WithParamInterface<Reload> {};

TEST_P(MaxManagerReloadTest, ReloadsAfterAFailure) {
  const Reload& r = GetParam();
  StartScripted();
  ads().ReportInitialized();
  Seconds(6);  // past the interstitial rules' own first request
  const std::string id = r.format == Format::Rewarded ? rewardedId() : interstitialId();
  const std::string load = (r.format == Format::Rewarded ? "LoadRewardedAd " : "LoadInterstitial ") + id;
  // Start-up has already made its own requests, so the baseline is taken after the wait and the
  // checks count from there.
  const int before = ads().CallCount(load);
  // Two rounds show that a retry arms the next one. With a delay, round 2 expects before + 1 right
  // after the failure and before + 2 once the delay has passed.
  for (int attempt = 1; attempt <= 2; ++attempt) {
    if (r.failLoad)
      ads().FailLoad(r.format, id);
    else
      ads().FailDisplay(r.format, id);
    Frames(1);
    // With no delay the frame just stepped is enough, and the request must already be in the log.
    if (r.delay > 0) {
      EXPECT_EQ(ads().CallCount(load), before + attempt - 1) << "not at once";
      Seconds(r.delay);
    }
    EXPECT_EQ(ads().CallCount(load), before + attempt) << "attempt " << attempt;
  }
}

INSTANTIATE_TEST_SUITE_P(Units, MaxManagerReloadTest,
                         ::testing::Values(Reload{"RewardedLoadFailed", platform::AdFormat::Rewarded, true, 3},
                                           Reload{"RewardedDisplayFailed", platform::AdFormat::Rewarded, false, 0},
                                           Reload{"InterstitialLoadFailed", platform::AdFormat::Interstitial, true, 3},
                                           Reload{"InterstitialDisplayFailed", platform::AdFormat::Interstitial, false,
                                                  0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MaxManagerTest, AClosedAdIsReplacedAtOnce) {
  StartScripted();
  ads().ReportInitialized();
  Frames(1);
  ads().Hide(Format::Rewarded, rewardedId());
  ads().Hide(Format::Interstitial, interstitialId());
  Frames(1);
  // One request from the set-up plus one replacement for the closed ad makes 2; the same holds for
  // the interstitial below.
  EXPECT_EQ(ads().CallCount("LoadRewardedAd " + rewardedId()), 2);
  EXPECT_EQ(ads().CallCount("LoadInterstitial " + interstitialId()), 2);
}

TEST_F(MaxManagerTest, AFailedBannerIsCreatedAgainFiveSecondsLaterEveryTime) {
  StartScripted();
  ads().ReportInitialized();
  Frames(1);
  const std::string create = "CreateBanner " + bannerId();
  // The set-up has already created the banner once, so round n sees n creates at 4.9 s and n + 1
  // at 5.1 s. In round 3 that is 3, then 4, which shows that the retries do not run out after the
  // first.
  for (int attempt = 1; attempt <= 3; ++attempt) {
    ads().FailLoad(Format::Banner, bannerId(), "No fill");
    Frames(1);
    EXPECT_TRUE(log.Contains("Banner failed to load: No fill"));
    Seconds(4.9);
    EXPECT_EQ(ads().CallCount(create), attempt);
    Seconds(0.2);
    EXPECT_EQ(ads().CallCount(create), attempt + 1);
  }
}

TEST_F(MaxManagerTest, ALoadedVideoIsAnnouncedToTheVideoButtons) {
  StartScripted();
  ads().ReportInitialized();
  Frames(1);
  EXPECT_FALSE(adsManager().IsVideoAvailable());
  LoadVideo();
  EXPECT_TRUE(adsManager().IsVideoAvailable());
}

// ---- first launch

TEST_F(MaxManagerTest, AFirstLaunchStopsTimeUntilTheServiceStarts) {
  StartScripted(/*firstLaunch=*/true);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  // Five seconds is within the ten-second limit, so time must still stand still here.
  Seconds(5);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  ads().ReportInitialized();
  Frames(1);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(store.GetInt(MaxManager::kFirstStartKey, 0), 1);
  // These ten seconds carry the test past the limit of the wait, which must have no effect once
  // the service has started.
  Seconds(10);
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(MaxManagerTest, AFirstLaunchWaitsTenRealSecondsAtMost) {
  StartScripted(/*firstLaunch=*/true);
  // Kept to prove that the wait runs on real time. Counted in game time it could not end, since a
  // time scale of 0 stops that clock.
  const double gameTime = engine::Time::time();
  Seconds(9.9);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_EQ(engine::Time::time(), gameTime) << "no game time passes while the game waits";
  Seconds(0.2);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(log.Contains("The ad service did not start; the game goes on without it"));
  // The first-start mark is written when the service reports its start, not when the wait runs
  // out. It is therefore missing here and becomes 1 after the late report below.
  EXPECT_FALSE(store.HasKey(MaxManager::kFirstStartKey));

  // The service starting late leaves another feature's time scale alone.
  engine::Time::SetTimeScale(2);
  ads().ReportInitialized();
  Frames(1);
  EXPECT_EQ(engine::Time::timeScale(), 2);
  EXPECT_EQ(store.GetInt(MaxManager::kFirstStartKey, 0), 1);
}

TEST_F(MaxManagerTest, TheStartLeavesATimeScaleSetMeanwhile) {
  StartScripted(/*firstLaunch=*/true);
  // Stands for another feature changing the scale during the wait. The ad layer may put back 1
  // only while its own 0 is still in place; otherwise it would overwrite this value.
  engine::Time::SetTimeScale(0.5f);
  ads().ReportInitialized();
  Frames(1);
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);
  // Eleven seconds also takes in the end of the ten-second wait, which must leave the 0.5 alone as
  // well.
  Seconds(11);
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);
}

TEST_F(MaxManagerTest, ALaterLaunchNeverStopsTime) {
  StartScripted();
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(max().holdsTime());
}

// ---- revenue

std::vector<nlohmann::ordered_json> ReadLines(const std::filesystem::path& file) {
  std::vector<nlohmann::ordered_json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
  return lines;
}

std::vector<nlohmann::ordered_json> AdImpressions(const std::filesystem::path& file) {
  std::vector<nlohmann::ordered_json> out;
  // The loop variable is not const because indexing a missing key inserts a null. A line without
  // "event" thus compares unequal and is skipped.
  for (auto& line : ReadLines(file))
    if (line["event"] == "ad_impression") out.push_back(line);
  return out;
}

TEST_F(MaxManagerTest, EveryImpressionIsReportedWithItsParametersInOrder) {
  StartScripted();
  ads().ReportInitialized();
  Frames(1);
  platform::AdInfo info = platform::ScriptedAdService::InfoFor(Format::Rewarded, rewardedId());
  // Network and revenue are set to values of the test's own, so that they can be recognised in the
  // analytics file further down.
  info.networkName = "SomeNetwork";
  info.revenue = 0.0125;
  ads().PayRevenue(Format::Rewarded, rewardedId(), info);
  platform::AdInfo inter = platform::ScriptedAdService::InfoFor(Format::Interstitial, interstitialId());
  ads().PayRevenue(Format::Interstitial, interstitialId(), inter);
  ads().PayRevenue(Format::Banner, bannerId(), std::nullopt);  // no ad information: ignored
  Frames(1);

  EXPECT_TRUE(log.Contains("Adrevenue: " + info.Description()));
  EXPECT_TRUE(log.Contains("Ad interstitial revenue: " + inter.Description()));
  const auto impressions = AdImpressions(dir.path() / "analytics.jsonl");
  // Three payments went in and two lines come out, the banner's having carried no ad information.
  ASSERT_EQ(impressions.size(), 2u);
  const auto& params = impressions[0]["params"];
  std::vector<std::string> keys;
  for (const auto& [key, value] : params.items()) keys.push_back(key);
  // Comparing whole vectors checks the order of the parameters as well as their names.
  EXPECT_EQ(keys, (std::vector<std::string>{"ad_platform", "value", "currency", "ad_format"}));
  EXPECT_EQ(params["ad_platform"], "SomeNetwork");
  EXPECT_EQ(params["value"], 0.0125);
  EXPECT_EQ(params["currency"], "USD");
  EXPECT_EQ(params["ad_format"], "REWARDED");
  EXPECT_EQ(impressions[1]["params"]["ad_format"], "INTER");
}

}  // namespace

namespace {

// A scene load replaces the ads manager but keeps the ad layer, so the layer has to serve a
// manager it did not start with. The reward at the end goes through that new pair.
TEST_F(MaxManagerTest, TheAdLayerOutlivesASceneLoadAndStartsOnce) {
  StartScripted();
  ads().ReportInitialized();
  Frames(1);
  MaxManager* before = &max();
  AdsManager* oldAds = &adsManager();
  session->engine().LoadScene(kSimpleScene);
  Frames(2);
  EXPECT_EQ(MaxManager::Instance(), before);
  EXPECT_NE(AdsManager::Instance(), oldAds);
  int layers = 0;
  // The comparison adds 1 for each root object of that name. A result of 1 means the load neither
  // lost the layer nor left a second one.
  for (const auto& root : scene().roots()) layers += root->name() == "MaxManager";
  EXPECT_EQ(layers, 1);
  EXPECT_EQ(ads().CallCount("InitializeSdk"), 1);

  // The new scene's receivers are paid by the same service.
  LoadVideo();
  VideoReceiver* receiver = AddReceiver("Ticket");
  adsManager().SetReceiver(VideoType::Ticket, receiver, &VideoReceiver::OnVideoWatched);
  adsManager().ShowRewardedVideo(VideoType::Ticket);
  EarnReward();
  EXPECT_EQ(receiver->watched, 1);
}

}  // namespace

namespace {

TEST_F(MaxManagerTest, ASecondAdLayerRemovesItself) {
  StartScripted();
  MaxManager* first = &max();
  // The second layer is built by hand under the same name, with a scripted service of its own, so
  // the count of roots below would include it had it stayed.
  engine::GameObject* second = scene().CreateObject("MaxManager");
  second->AddComponent<platform::ScriptedAdService>();
  second->AddComponent<MaxManager>();
  Frames(1);
  EXPECT_TRUE(log.Contains("An instance of this singleton already exists."));
  EXPECT_EQ(MaxManager::Instance(), first);
  int layers = 0;
  for (const auto& root : scene().roots()) layers += root->name() == "MaxManager";
  EXPECT_EQ(layers, 1);
  // The duplicate must go before it starts the service, or this would be 2.
  EXPECT_EQ(ads().CallCount("InitializeSdk"), 1);
}

}  // namespace
