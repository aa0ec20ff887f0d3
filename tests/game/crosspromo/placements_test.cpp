// Placements against the local promotion server: downloads, readiness, choice, display and clicks.
#include <gtest/gtest.h>

#include <set>

#include "config_maker.h"
#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/pixel_images.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui.h"
#include "game/crosspromo/quarn_displayer.h"
#include "game/crosspromo/quarn_image_downloader.h"
#include "kit_fixture.h"

namespace kit_test {
namespace {

class QuarnPlacements : public KitFixture {
 protected:
  // `count` image interstitials for one spot, each its own app.
  void ServeImageApps(int count, const std::string& spot = "spot") {
    // Each app gets one placement, with IDs 100, 101 and so on, all under the same spot name, so
    // the kit has to choose among them. The portrait picture is 90x160 and the landscape one
    // 160x90, which lets a test tell from the width alone which of the two is on screen.
    json apps = json::array();
    for (int i = 0; i < count; ++i) {
      const std::string key = "app" + std::to_string(i);
      json a = App(server, key);
      a["placements"].push_back(
          ImagePlacement(100 + i, spot, server.MediaURL(key + "_p.png"), server.MediaURL(key + "_l.png")));
      apps.push_back(a);
      ServeIcon(server, key);
      server.SetMedia(key + "_p.png", promo::MakePng(90, 160, 0x224466 + i), "image/png");
      server.SetMedia(key + "_l.png", promo::MakePng(160, 90, 0x664422 + i), "image/png");
    }
    server.SetConfigReply(Reply(Config(server, json::array(), apps)));
  }

  // These apps go in the first list of Config, where ServeImageApps fills the second. Only icons
  // are served, since a native card has no full-screen picture.
  void ServeNatives(int count) {
    json apps = json::array();
    for (int i = 0; i < count; ++i) {
      const std::string key = "nat" + std::to_string(i);
      json a = App(server, key);
      a["placements"].push_back(NativePlacement(200 + i, "more_games"));
      apps.push_back(a);
      ServeIcon(server, key);
    }
    server.SetConfigReply(Reply(Config(server, apps, json::array())));
  }

  // Null when the displayer does not exist or has no panel open, so tests use it to check that an
  // ad has closed as well as that one is shown.
  engine::GameObject* Panel() {
    QuarnDisplayer* d = manager->displayer.get();
    return d ? d->currentPanel.get() : nullptr;
  }
  // Taps the middle of an object's rectangle, as a player would.
  void Tap(engine::GameObject* o) {
    // The tap goes through the engine's event system at a screen position instead of calling a
    // click handler, so it also checks that the object is really placed where it can be hit. The
    // frame afterwards lets the effects of the tap settle.
    auto& events = engine::Engine::Current().eventSystem();
    const engine::Rect r = o->transform().DrawRect();
    events.Tap({r.x + r.width / 2, r.y + r.height / 2});
    Frame();
  }
};

TEST_F(QuarnPlacements, ThreeReadyCandidatesShowThreeDifferentAppsAndTheFourthStartsOver) {
  ServeImageApps(3);
  StartKit();
  ASSERT_TRUE(Until([&] { return Ready(); }));
  QuarnPlacementPtr spot = manager->CreateFullscreenPlacement("spot");
  ASSERT_TRUE(spot);
  // Ready() speaks for the kit, not for the pictures. All three candidates must be downloaded
  // first, otherwise the rotation would run over fewer apps and repeat one early.
  ASSERT_TRUE(Until([&] {
    return std::all_of(manager->fullscreenPlacements.begin(), manager->fullscreenPlacements.end(),
                       [](const auto& p) { return p->IsReady(); });
  }));
  EXPECT_EQ(host()->placementReady.size(), 1u) << "only the first of the spot tells the host";
  // The same handle is shown each time and the kit picks the candidate behind it, so the IDs
  // reported to the host, 100 to 102 in some order, reveal its choice. A set of three means none
  // came twice.
  std::set<int> shown;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(manager->ShowInterstitial(spot));
    Frame();
    shown.insert(host()->didShow.back()->ID);
  }
  EXPECT_EQ(shown.size(), 3u);
  EXPECT_FALSE(log.Contains("Refreshing all 'seen' flags for spot placements"));
  // With all three marked as seen, the fourth show has to clear the flags before it can choose,
  // which the log line proves. No frame is pumped before the counts are read, so the host must be
  // told within the call itself.
  ASSERT_TRUE(manager->ShowInterstitial(spot));
  EXPECT_TRUE(log.Contains("Refreshing all 'seen' flags for spot placements"));
  EXPECT_EQ(host()->didShow.size(), 4u);
  EXPECT_EQ(host()->willShow.size(), 4u);
}

TEST_F(QuarnPlacements, APictureClickOpensTheStoreOnceReportsOnceAndClosesThePanel) {
  ServeImageApps(1);
  StartKit();
  ASSERT_TRUE(Until([&] { return Ready(); }));
  QuarnPlacementPtr spot = manager->CreateFullscreenPlacement("spot");
  ASSERT_TRUE(Until([&] { return spot->IsReady(); }));
  ASSERT_TRUE(manager->ShowInterstitial(spot));
  Frame();
  engine::GameObject* panel = Panel();
  ASSERT_TRUE(panel);
  engine::GameObject* picture = panel->GetChild(0);
  const auto* image = picture->GetComponent<engine::Image>();
  ASSERT_TRUE(engine::PixelImages::Find(image->sprite)) << "the picture comes from the downloaded file";
  // 90 is the width of the portrait file; the landscape one would give 160.
  EXPECT_EQ(engine::PixelImages::Find(image->sprite)->image->width, 90);
  // Fitted inside the real canvas: the portrait picture fills its width or its height.
  const QuarnDisplayer& d = *manager->displayer;
  const engine::Vec2 size = picture->transform().sizeDelta;
  // Scaling that keeps the proportions makes one side equal to the canvas and leaves the other no
  // longer than it. On a canvas of 1080x2340, for example, a 90x160 picture becomes 1080x1920.
  // Half a unit of slack absorbs float rounding.
  EXPECT_TRUE(std::abs(size.x - d.RealCanvasWidth) < 0.5f || std::abs(size.y - d.RealCanvasHeight) < 0.5f);
  EXPECT_LE(size.x, d.RealCanvasWidth + 0.5f);
  EXPECT_LE(size.y, d.RealCanvasHeight + 0.5f);

  Tap(picture);
  EXPECT_TRUE(log.Contains("Click on Ad"));
  ASSERT_EQ(opener.opened.size(), 1u);
  EXPECT_EQ(opener.opened[0], "https://store.example.com/app?id=com.example.app0");
  EXPECT_EQ(host()->didClick.size(), 1u);
  EXPECT_TRUE(log.Contains("Go To Store : App app0 ; ID com.example.app0"));
  // The click has closed the panel by itself, with no tap on the close button.
  EXPECT_FALSE(Panel());
  ASSERT_TRUE(Until([&] { return server.CountTo("/api/v2/track/click") == 1; }));
  // The first report has already arrived, so a duplicate could only come later. The server answers
  // in real time, which is why this waits on the real clock and not for a number of simulated
  // seconds.
  RealFor(0.3);
  EXPECT_EQ(server.CountTo("/api/v2/track/click"), 1u);
  EXPECT_EQ(server.RequestsTo("/api/v2/track/click")[0].Param("placementId"), "100");
  EXPECT_EQ(opener.opened.size(), 1u);
}

TEST_F(QuarnPlacements, TheCloseButtonClosesWithoutTheStore) {
  ServeImageApps(1);
  StartKit();
  ASSERT_TRUE(Until([&] { return Ready(); }));
  QuarnPlacementPtr spot = manager->CreateFullscreenPlacement("spot");
  ASSERT_TRUE(Until([&] { return spot->IsReady(); }));
  ASSERT_TRUE(manager->ShowInterstitial(spot));
  Frame();
  ASSERT_TRUE(Panel());
  // Only the close button is tapped, so the empty opener shows that closing is kept apart from the
  // click that leads to the store.
  Tap(Panel()->Find("CloseButton"));
  EXPECT_TRUE(log.Contains("Click on Close/Overlay"));
  EXPECT_EQ(host()->didClose.size(), 1u);
  EXPECT_TRUE(opener.opened.empty());
  EXPECT_FALSE(Panel());
}

TEST_F(QuarnPlacements, TurningTheScreenSwapsThePictureWithoutASecondImpression) {
  ServeImageApps(1);
  StartKit();
  ASSERT_TRUE(Until([&] { return Ready(); }));
  QuarnPlacementPtr spot = manager->CreateFullscreenPlacement("spot");
  ASSERT_TRUE(Until([&] { return spot->IsReady(); }));
  ASSERT_TRUE(manager->ShowInterstitial(spot));
  Frame();
  const std::string portrait = Panel()->GetChild(0)->GetComponent<engine::Image>()->sprite;
  // The first impression must have reached the server before the turn, or a late arrival could not
  // be told from a second one.
  ASSERT_TRUE(Until([&] { return server.CountTo("/api/v2/track/impression") == 1; }));

  // Screen sizes are static, so they are swapped back before the first assertion that can leave
  // the test early; otherwise a failure would hand a turned screen to the tests that follow. No
  // frame runs between the swap back and the checks on the panel, so these still see the landscape
  // state.
  std::swap(engine::Screen::width, engine::Screen::height);
  Frame();
  Frame();
  std::swap(engine::Screen::width, engine::Screen::height);
  EXPECT_TRUE(log.Contains("QuarnOrientation : Orientation changed from Portrait to LandscapeLeft"));
  ASSERT_TRUE(Panel());
  const std::string landscape = Panel()->GetChild(0)->GetComponent<engine::Image>()->sprite;
  EXPECT_NE(landscape, portrait);
  EXPECT_EQ(engine::PixelImages::Find(landscape)->image->width, 160);
  // Inside the real canvas, and inside the kit's canvas, which the window keeps portrait.
  const engine::Vec2 fitted = Panel()->GetChild(0)->transform().sizeDelta;
  const engine::Vec2 drawn = manager->displayer->canvas->transform().sizeDelta;
  // Two limits apply at once, the real canvas and the kit's own drawn canvas, and the smaller one
  // wins on each axis. The lower bound on the width further down keeps a picture that is merely
  // tiny from passing.
  EXPECT_LE(fitted.x, std::min(manager->displayer->RealCanvasWidth, drawn.x) + 0.01f);
  EXPECT_LE(fitted.y, std::min(manager->displayer->RealCanvasHeight, drawn.y) + 0.01f);
  EXPECT_GT(fitted.x, drawn.x - 0.01f) << "as wide as it can be";
  EXPECT_EQ(host()->didShow.size(), 1u);
  // These frames run with the portrait sizes restored, so the count must stay at one after the
  // screen has turned back as well.
  RealFor(0.3);
  EXPECT_EQ(server.CountTo("/api/v2/track/impression"), 1u);
}

TEST_F(QuarnPlacements, NativesAskedBeforeEnoughAreReadyComeOnceTheLastNeededOneArrives) {
  ServeNatives(4);
  server.FailNext("/api/v2/media/nat2_icon.png", 1);  // arrives after its retry, 2 s later
  server.FailNext("/api/v2/media/nat3_icon.png", 3);  // later still, 2 + 4 + 6 s
  StartKit();
  ASSERT_TRUE(Until([&] { return Ready(); }));
  QuarnPlacementPtr spot = manager->CreateNativePlacement("more_games");
  // Looks through the downloader's running records for an icon that has failed at least once.
  // Matching by the end of the address avoids depending on the server's port.
  auto waitingForRetry = [&](const std::string& icon) {
    for (const auto& record : manager->imageDownloader->currentLoadings)
      if (record->url.ends_with(icon) && record->attempts >= 1) return true;
    return false;
  };
  // Asked while the last two wait for their first retry, so neither can arrive before the ask.
  ASSERT_TRUE(Until([&] {
    // This fixes the starting point: exactly two cards are ready, one short of the three asked for
    // below. Without waiting for both failures, a fast server could deliver the third card first
    // and the requests would never have to wait.
    return manager->nativePlacements[0]->IsReady() && manager->nativePlacements[1]->IsReady() &&
           waitingForRetry("nat2_icon.png") && waitingForRetry("nat3_icon.png");
  }));
  ASSERT_FALSE(manager->nativePlacements[2]->IsReady());
  std::vector<std::vector<QuarnPlacement::AppInfos>> first, second;
  // Each callback appends its cards to a list, so the size of the list counts the calls. That is
  // how the test can tell an answer given twice from one given once.
  manager->GetNativeInfos(
      spot, 3, [&](QuarnPlacementPtr, std::vector<QuarnPlacement::AppInfos> c) { first.push_back(std::move(c)); });
  manager->GetNativeInfos(
      spot, 3, [&](QuarnPlacementPtr, std::vector<QuarnPlacement::AppInfos> c) { second.push_back(std::move(c)); });
  // Two ready cards do not satisfy a request for three, and the kit holds the request back instead
  // of handing over a partial list.
  EXPECT_TRUE(first.empty());
  // nat2 needs one retry and nat3 three, so the third card completes the requests while the fourth
  // is still on its way.
  ASSERT_TRUE(Until([&] { return manager->nativePlacements[2]->IsReady(); }));
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(second.size(), 1u) << "a second pending request is served too";
  EXPECT_EQ(first[0].size(), 3u);
  std::set<std::string> stores;
  for (const auto& card : first[0]) {
    stores.insert(card.storeId);
    ASSERT_TRUE(engine::PixelImages::Find(card.icon)) << "each card has its icon as a sprite";
  }
  EXPECT_EQ(stores.size(), 3u);
  EXPECT_TRUE(log.Contains("At least enough natives should be ready"));
  // The fourth card arrives when no request is pending, so neither callback may run again.
  ASSERT_TRUE(Until([&] { return manager->nativePlacements[3]->IsReady(); }));
  EXPECT_EQ(first.size(), 1u);
  EXPECT_EQ(second.size(), 1u);

  manager->HandleNativeClick(first[0][0]);
  EXPECT_EQ(opener.opened.size(), 1u);
  // This card is made by hand with a store ID that no served app has, so the lookup fails and the
  // kit logs it.
  QuarnPlacement::AppInfos stranger;
  stranger.storeId = "com.other";
  manager->HandleNativeClick(stranger);
  EXPECT_TRUE(log.Contains("Could not find searched placement"));
}

TEST_F(QuarnPlacements, AFailingDownloadIsTriedAgainAfterTwoThenFourSeconds) {
  ServeNatives(1);
  server.FailNext("/api/v2/media/nat0_icon.png", 2);
  StartKit();
  ASSERT_TRUE(Until([&] { return Ready(); }));
  QuarnPlacementPtr spot = manager->CreateNativePlacement("more_games");
  const std::string icon = "/api/v2/media/nat0_icon.png";
  ASSERT_TRUE(Until([&] {
    return log.Contains("Download of " + server.MediaURL("nat0_icon.png") + " failed (HTTP 500), next try in 2 s");
  }));
  // 1.8 simulated seconds are 72 frames of 1/40 s, which stops just short of the 2 s delay. The
  // delay is counted from the failure, so the log line above has to be seen first.
  Seconds(1.8);
  EXPECT_EQ(server.CountTo(icon), 1u) << "no second try before 2 s";
  ASSERT_TRUE(Until([&] { return server.CountTo(icon) == 2; }));
  ASSERT_TRUE(Until([&] {
    return log.Contains("Download of " + server.MediaURL("nat0_icon.png") + " failed (HTTP 500), next try in 4 s");
  }));
  // The same check for the longer delay: 152 frames stay below 4 s. The two planned failures are
  // then used up, so the third request succeeds and the total is three.
  Seconds(3.8);
  EXPECT_EQ(server.CountTo(icon), 2u) << "no third try before 4 s";
  ASSERT_TRUE(Until([&] { return spot->IsReady(); }));
  EXPECT_EQ(server.CountTo(icon), 3u);
}

// Both placements belong to one app and so share its icon address. Once the second is ready the
// first must be too, with no further frame, and the server has seen a single request.
TEST_F(QuarnPlacements, OneDownloadServesEveryPlacementOfAnAddress) {
  json a = App(server, "shared");
  a["placements"].push_back(NativePlacement(1, "more_games"));
  a["placements"].push_back(NativePlacement(2, "more_games"));
  ServeIcon(server, "shared");
  server.SetConfigReply(Reply(Config(server, json::array({a}), json::array())));
  StartKit();
  ASSERT_TRUE(Until([&] { return Ready(); }));
  manager->CreateNativePlacement("more_games");
  ASSERT_TRUE(Until([&] { return manager->nativePlacements[1]->IsReady(); }));
  EXPECT_TRUE(manager->nativePlacements[0]->IsReady());
  EXPECT_EQ(server.CountTo("/api/v2/media/shared_icon.png"), 1u);
}

// One address that is both a card's icon and a full-screen picture, whichever is asked first.
class SharedAddress : public QuarnPlacements, public ::testing::WithParamInterface<bool> {};

TEST_P(SharedAddress, GivesTheCardItsIconFileAndTheSpotItsPicture) {
  const bool pictureFirst = GetParam();
  json card = App(server, "same");
  card["placements"].push_back(NativePlacement(1, "more_games"));
  json full = App(server, "other");
  // The full-screen picture of "other" points at the icon of "same", so one address is wanted in
  // two forms: as a file for the card and as a picture for the displayer.
  full["placements"].push_back(ImagePlacement(21, "spot", server.MediaURL("same_icon.png")));
  ServeIcon(server, "same");
  ServeIcon(server, "other");
  server.SetConfigReply(Reply(Config(server, json::array({card}), json::array({full}))));
  StartKit();
  ASSERT_TRUE(Until([&] { return Ready(); }));
  QuarnPlacementPtr spot, cards;
  // The order decides which use starts the download and which one joins it; the result has to be
  // the same both ways.
  if (pictureFirst) spot = manager->CreateFullscreenPlacement("spot");
  cards = manager->CreateNativePlacement("more_games");
  if (!pictureFirst) spot = manager->CreateFullscreenPlacement("spot");
  ASSERT_TRUE(Until([&] { return spot->IsReady() && cards->IsReady(); }));
  EXPECT_EQ(server.CountTo("/api/v2/media/same_icon.png"), 1u) << "one download for both";

  ASSERT_TRUE(manager->ShowInterstitial(spot));
  Frame();
  ASSERT_TRUE(Panel()) << "the picture is in the displayer's table";
  EXPECT_EQ(engine::PixelImages::Find(Panel()->GetChild(0)->GetComponent<engine::Image>()->sprite)->image->width, 32);
  std::vector<QuarnPlacement::AppInfos> infos;
  // The one card needed is already ready, so the callback runs inside the call and the list can be
  // read on the next line.
  manager->GetNativeInfos(cards, 1, [&](QuarnPlacementPtr, std::vector<QuarnPlacement::AppInfos> c) { infos = c; });
  ASSERT_EQ(infos.size(), 1u);
  EXPECT_TRUE(engine::PixelImages::Find(infos[0].icon)) << "the card's icon comes from its file";
  EXPECT_TRUE(std::filesystem::is_regular_file(cards->iconPath));
}

INSTANTIATE_TEST_SUITE_P(Orders, SharedAddress, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "PictureFirst" : "IconFirst"; });

TEST_F(QuarnPlacements, WithTheServerGoneAnInterstitialIsRefused) {
  json video = App(server, "v");
  video["placements"].push_back(VideoPlacement(5, "spot", server.MediaURL("v.mp4")));
  ServeIcon(server, "v");
  server.SetMedia("v.mp4", TestVideo(), "video/mp4");
  server.SetConfigReply(Reply(Config(server, json::array({App(server, "n")}), json::array({video}))));
  StartKit();
  ASSERT_TRUE(Until([&] { return Ready(); }));
  QuarnPlacementPtr spot = manager->CreateFullscreenPlacement("spot");
  // The video has to be fully downloaded while the server is up, because the second start can only
  // draw on what is stored.
  ASSERT_TRUE(Until([&] { return spot->IsReady(); }));

  server.Stop();
  // StartKit builds a new engine and manager, but the preferences and the data folder belong to
  // the fixture and carry over. That is where the second run finds its cached configuration.
  StartKit();  // from the complete cache, while the server is down
  ASSERT_EQ(manager->state, QuarnManager::SDK_STATE::READY_CACHE);
  // The cached state is reached straight away, while the failed request is only noticed some
  // frames later. The show is refused because of that failure, so the test waits for its log line
  // first.
  ASSERT_TRUE(Until([&] {
    for (const auto& line : log.Lines())
      if (line.starts_with("Error 0 : ")) return true;
    return false;
  }));
  // The earlier handle came from the manager of the first run, so the spot is asked for again from
  // the new one.
  spot = manager->CreateFullscreenPlacement("spot");
  Frame();
  EXPECT_FALSE(manager->ShowInterstitial(spot));
  EXPECT_TRUE(log.Contains("Without Internet, an interstitial click would lead nowhere : cancel show"));
  EXPECT_FALSE(Panel());
}

TEST_F(QuarnPlacements, UnknownAndUnreadySpotsAnswerWithTheirErrorLines) {
  ServeImageApps(1);
  // 1000 failures outlast the test, so the portrait picture never arrives, although the landscape
  // one is still served.
  server.FailNext("/api/v2/media/app0_p.png", 1000);
  StartKit();
  ASSERT_TRUE(Until([&] { return Ready(); }));
  EXPECT_FALSE(manager->CreateFullscreenPlacement("nowhere"));
  EXPECT_TRUE(log.Contains("Fullscreen placement nowhere doesn't exist"));
  EXPECT_FALSE(manager->CreateSquareVideoPlacement("nowhere"));
  EXPECT_TRUE(log.Contains("Square placement nowhere doesn't exist"));
  QuarnPlacementPtr spot = manager->CreateFullscreenPlacement("spot");
  RealFor(0.3);
  EXPECT_FALSE(manager->ShowInterstitial(spot));
  EXPECT_TRUE(log.Contains("Cannot show placement spot : no visual is ready"));
  // The placement is built here and not handed out by the manager. A valid pointer is therefore
  // not enough: the manager must know the placement, and otherwise it names it in the log and
  // returns false.
  auto unknown = std::make_shared<QuarnPlacement>();
  unknown->name = "ghost";
  EXPECT_FALSE(manager->ShowInterstitial(unknown));
  EXPECT_TRUE(log.Contains("Cannot show : unknown placement 'ghost'"));
  EXPECT_FALSE(manager->ShowInterstitial(nullptr));
  EXPECT_TRUE(log.Contains("Invalid placement"));
}

// twin0/banner.png and twin1/banner.png differ only in their folder, so storing or looking up
// pictures by the bare file name would mix them up. The widths, 40 and 60, tell which one is
// shown.
TEST_F(QuarnPlacements, TwoAddressesWithTheSameFileNameNeverShowEachOthersPicture) {
  json apps = json::array();
  for (int i = 0; i < 2; ++i) {
    const std::string key = "twin" + std::to_string(i);
    json a = App(server, key);
    a["placements"].push_back(
        ImagePlacement(300 + i, "spot" + std::to_string(i), server.MediaURL(key + "/banner.png")));
    apps.push_back(a);
    ServeIcon(server, key);
    server.SetMedia(key + "/banner.png", promo::MakePng(40 + 20 * i, 60, 0x112233), "image/png");
  }
  server.SetConfigReply(Reply(Config(server, json::array(), apps)));
  StartKit();
  ASSERT_TRUE(Until([&] { return Ready(); }));
  auto a = manager->CreateFullscreenPlacement("spot0");
  auto b = manager->CreateFullscreenPlacement("spot1");
  ASSERT_TRUE(Until([&] { return a->IsReady() && b->IsReady(); }));
  // Both pictures are loaded before either is shown, so one that had replaced the other would give
  // the wrong width here.
  for (auto [spot, width] : {std::pair{a, 40}, std::pair{b, 60}}) {
    ASSERT_TRUE(manager->ShowInterstitial(spot));
    Frame();
    ASSERT_TRUE(Panel());
    EXPECT_EQ(engine::PixelImages::Find(Panel()->GetChild(0)->GetComponent<engine::Image>()->sprite)->image->width,
              width);
  }
}

}  // namespace
}  // namespace kit_test
