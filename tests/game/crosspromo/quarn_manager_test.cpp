// Start-up of the kit against the local promotion server: cache, download, device facts, states.
#include "game/crosspromo/quarn_manager.h"

#include <gtest/gtest.h>

#include "config_maker.h"
#include "game/crosspromo/quarn_cache.h"
#include "game/crosspromo/quarn_downloader.h"
#include "kit_fixture.h"

namespace kit_test {
namespace {

const std::string kConfigPath = "/api/v2/campaigns/placements";

// The shared configuration has one video spot (app alpha, placement 11) and one native spot (app
// beta, placement 21). It also registers the icons and the video on the server, so it has to be
// called before a start whose placements are expected to become ready.
class QuarnStartUp : public KitFixture {
 protected:
  // A configuration whose placements are all videos and natives: complete once their files exist.
  json VideoConfig(const std::string& spot = "more_games_fullscreen") {
    json video = App(server, "alpha");
    video["placements"].push_back(VideoPlacement(11, spot, server.MediaURL("alpha.mp4")));
    json native = App(server, "beta");
    native["placements"].push_back(NativePlacement(21, "more_games"));
    ServeIcon(server, "alpha");
    ServeIcon(server, "beta");
    server.SetMedia("alpha.mp4", TestVideo(), "video/mp4");
    return Config(server, json::array({native}), json::array({video}));
  }
};

// The server is stopped before the kit starts, so the request gets no HTTP status and the log line
// carries 0. A server that answers with a failure is logged with its status instead, such as 500
// in the tracker tests.
TEST_F(QuarnStartUp, AFirstStartWithoutTheServerFindsNoCacheReportsTheErrorAndStaysNotReady) {
  server.Stop();
  StartKit();
  EXPECT_TRUE(log.Contains("No cache found"));
  EXPECT_TRUE(Until([&] {
    for (const auto& line : log.Lines())
      if (line.starts_with("Error 0 : ")) return true;
    return false;
  }));
  // Five more seconds after the error show that the kit does not slip into ready later on.
  Seconds(5);
  EXPECT_FALSE(manager->IsReady());
  EXPECT_EQ(manager->state, QuarnManager::SDK_STATE::LOADING);
  EXPECT_EQ(host()->sdkReady, 0);
  // The configuration is stored under this key once a reply has been accepted, so after a failed
  // first start there must be nothing under it.
  EXPECT_FALSE(store.HasKey("quarnnatives"));
}

TEST_F(QuarnStartUp, TheServersConfigurationIsStoredAndMakesTheKitReadyOnce) {
  server.SetConfigReply(Reply(VideoConfig()));
  StartKit();
  ASSERT_TRUE(Until([&] { return Ready(); }));
  EXPECT_EQ(manager->state, QuarnManager::SDK_STATE::READY);
  EXPECT_EQ(host()->sdkReady, 1);
  EXPECT_TRUE(log.Contains("Loaded JSON put in cache"));
  EXPECT_TRUE(log.Contains("Found 1 interstitial placements"));
  EXPECT_TRUE(log.Contains("Found 1 native placements"));
  EXPECT_TRUE(store.HasKey("quarnnatives"));
  EXPECT_EQ(manager->fullscreenPlacements.size(), 1u);
  EXPECT_EQ(manager->nativePlacements.size(), 1u);
  // Keeps the kit running after it became ready, so that a second SdkReady call would be counted.
  Seconds(3);
  EXPECT_EQ(host()->sdkReady, 1);
}

TEST_F(QuarnStartUp, EveryRequestCarriesTheDeviceFactsInOrderButTheLogNeverShowsTheKey) {
  device.model = "iPad Pro";
  device.locale.language = "fr";
  device.locale.region = "USA";
  server.SetConfigReply(Reply(VideoConfig()));
  StartKit();
  // Waiting for the count first matters: front() on an empty list of requests would be undefined
  // behaviour.
  ASSERT_TRUE(Until([&] { return server.CountTo(kConfigPath) == 1; }));
  const promo::Recorded r = server.RequestsTo(kConfigPath).front();
  ASSERT_EQ(r.params.size(), 5u);
  EXPECT_EQ(r.params[0].first, "udid");
  EXPECT_EQ(r.params[1], (std::pair<std::string, std::string>{"appId", "42"}));  // elsewhere: the second id
  EXPECT_EQ(r.params[2], (std::pair<std::string, std::string>{"device", "tablet"}));
  EXPECT_EQ(r.params[3], (std::pair<std::string, std::string>{"lang", "fr"}));
  // The device region is "USA" and the request carries its first two letters.
  EXPECT_EQ(r.params[4], (std::pair<std::string, std::string>{"country", "US"}));
  const std::string udid = r.params[0].second;
  EXPECT_EQ(udid, store.GetString("udid", ""));
  EXPECT_TRUE(log.Contains("Using iOs ID for this session"));
  EXPECT_TRUE(log.Contains("Preparing WWW request with infos : appId=42, device=tablet, lang=fr, country=US"));
  ASSERT_TRUE(Until([&] { return Ready(); }));
  // The scan waits until the kit is ready, so it covers the lines logged for the request and for
  // its reply. The key is the udid read from the recorded request, and it must not appear in any
  // of them.
  for (const std::string& line : log.Lines()) EXPECT_EQ(line.find(udid), std::string::npos) << line;
}

TEST_F(QuarnStartUp, APhoneIsSentAsPhone) {
  device.model = "iPhone 15";
  StartKit();
  ASSERT_TRUE(Until([&] { return server.CountTo(kConfigPath) == 1; }));
  EXPECT_EQ(server.RequestsTo(kConfigPath).front().Param("device"), "phone");
}

// Two starts share one store. The first downloads the configuration and the files of both spots;
// the second finds them complete, so Init itself reports ready in state READY_CACHE. The download
// that follows moves the state to READY and replaces the stored text, but neither calls SdkReady
// again nor changes the spots already in use.
TEST_F(QuarnStartUp, ACompleteCacheIsReadyAtInitAndTheNewerConfigurationWaitsForTheNextStart) {
  server.SetConfigReply(Reply(VideoConfig()));
  StartKit();
  ASSERT_TRUE(Until([&] { return Ready(); }));
  // Being ready after the first download does not mean the media files are there. Both spots are
  // created and waited for, because the next start counts the cache as complete only when their
  // files exist.
  manager->CreateFullscreenPlacement("more_games_fullscreen");
  manager->CreateNativePlacement("more_games");
  ASSERT_TRUE(
      Until([&] { return manager->fullscreenPlacements[0]->IsReady() && manager->nativePlacements[0]->IsReady(); }));

  // The server now has another spot; the next start runs on the cached one at once.
  server.SetConfigReply(Reply(VideoConfig("between_levels")));
  log.Clear();
  StartKit();
  EXPECT_TRUE(log.Contains("Found previous JSON, loading it"));
  // Has to be checked before any waiting, since the background download soon turns this state into
  // READY.
  EXPECT_EQ(manager->state, QuarnManager::SDK_STATE::READY_CACHE);
  EXPECT_EQ(host()->sdkReady, 1) << "SdkReady comes from Init itself";
  ASSERT_TRUE(Until([&] { return manager->state == QuarnManager::SDK_STATE::READY; }));
  EXPECT_EQ(host()->sdkReady, 1);
  EXPECT_EQ(manager->fullscreenPlacements[0]->name, "more_games_fullscreen") << "this run keeps the cached spots";
  // A fresh QuarnCache reads what is in the store, while the manager still holds the older spots.
  const auto cached = QuarnCache().LoadPreviousConfig();
  ASSERT_TRUE(cached);
  EXPECT_EQ(cached->interstitials[0].placements[0].type, "between_levels") << "the new one is stored";
}

// Takes the same steps as the video case, but the spot is an image. Although it was fully loaded
// in the first run, the second start stays in LOADING, and the failing server leaves no other way
// to become ready.
TEST_F(QuarnStartUp, ACachedConfigurationWithPicturesIsNeverCompleteSoTheKitWaitsForTheServer) {
  json picture = App(server, "gamma");
  picture["placements"].push_back(ImagePlacement(31, "spot", server.MediaURL("gamma.png")));
  ServeIcon(server, "gamma");
  server.SetMedia("gamma.png", promo::MakePng(60, 80, 0x884422), "image/png");
  server.SetConfigReply(Reply(Config(server, json::array(), json::array({picture}))));
  StartKit();
  ASSERT_TRUE(Until([&] { return Ready(); }));
  manager->CreateFullscreenPlacement("spot");
  ASSERT_TRUE(Until([&] { return manager->fullscreenPlacements[0]->IsReady(); }));

  server.SetMode(promo::PromoServer::Mode::Fail);
  StartKit();
  EXPECT_TRUE(log.Contains("Found previous JSON, loading it"));
  EXPECT_EQ(manager->state, QuarnManager::SDK_STATE::LOADING);
  // Leaves time for the failed request to come back, which must not make the kit fall back on the
  // cached configuration.
  RealFor(0.5);
  EXPECT_FALSE(manager->IsReady());
  EXPECT_EQ(host()->sdkReady, 0);
}

// StartKit already calls Init once with the id 0. That refused call still counts, so the second
// one gets the "already called" line and not the missing id line again, and no request goes out.
TEST_F(QuarnStartUp, InitTwiceOrWithoutAnAppIdOnlySaysSo) {
  appleAppID = 0;
  StartKit();
  EXPECT_TRUE(log.Contains("You didn't specify any appID for this platform (or used 0), quarnkit won't initialize"));
  manager->Init(host());
  EXPECT_TRUE(log.Contains("You already called QuarnManager.Init!"));
  RealFor(0.3);
  EXPECT_EQ(server.CountTo(kConfigPath), 0u);
  EXPECT_EQ(manager->state, QuarnManager::SDK_STATE::LOADING);
}

TEST_F(QuarnStartUp, EveryHostOperationRefusesBeforeInitAndWhileLoading) {
  StartKit(false);
  EXPECT_FALSE(manager->CreateFullscreenPlacement("x"));
  EXPECT_TRUE(log.Contains("You have to call QuarnManager.init before anything else"));

  // A stalled reply holds the kit in LOADING while the operations below are tried, so the mode
  // must be set before Init sends the request.
  server.SetMode(promo::PromoServer::Mode::Stall);
  manager->Init(host());
  // An empty placement is enough here, because the refusal depends on the kit's state and not on
  // what is passed in.
  auto placement = std::make_shared<QuarnPlacement>();
  EXPECT_FALSE(manager->CreateNativePlacement("x"));
  EXPECT_TRUE(log.Contains("Please wait for delegate.SdkReady() before creating placements"));
  EXPECT_FALSE(manager->ShowInterstitial(placement));
  EXPECT_TRUE(log.Contains("Please wait for delegate.SdkReady() before showing interstitial"));
  EXPECT_FALSE(manager->GetSquareVideoInfos(placement));
  EXPECT_TRUE(log.Contains("Please wait for delegate.SdkReady() before using natives"));
  server.SetMode(promo::PromoServer::Mode::Normal);
}

// The stored text is seeded by hand and compared character by character afterwards, so a refused
// reply may neither clear nor rewrite it.
TEST_F(QuarnStartUp, AReplyThatSaysNoIsAnErrorAndTheCacheStaysAsItWas) {
  store.SetString("quarnnatives", "{\"natives\":[],\"interstitials\":[]}");
  server.SetConfigReply("{\"success\":false}");
  StartKit();
  ASSERT_TRUE(Until([&] { return log.Contains("Could not load kit's config"); }));
  EXPECT_EQ(store.GetString("quarnnatives", ""), "{\"natives\":[],\"interstitials\":[]}");
  EXPECT_FALSE(manager->IsReady());
}

}  // namespace
}  // namespace kit_test
