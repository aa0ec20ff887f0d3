// A promotion server that misbehaves: the kit logs, keeps what it had, writes only inside its folder,
// and the frames go on.
#include <gtest/gtest.h>

#include "config_maker.h"
#include "game/crosspromo/quarn_cache.h"
#include "kit_fixture.h"

namespace kit_test {
namespace {

// Every file below `root`, as paths relative to it.
std::set<std::string> FilesUnder(const std::filesystem::path& root) {
  // Folders themselves are left out. The iterator throws when the root does not exist, so callers
  // need a folder that has been created.
  std::set<std::string> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(root))
    if (e.is_regular_file()) files.insert(std::filesystem::relative(e.path(), root).string());
  return files;
}

// Base of the misbehaving-server tests. Each sets up replies and media first, then starts the kit
// and waits for a log line or a state, because the requests finish in the background.
class HostileServer : public KitFixture {
 protected:
  // Data folder one level down, so a file escaping it would show up beside it.
  void SetUp() override {
    KitFixture::SetUp();
    std::filesystem::create_directories(dir.path() / "data");
    // Has to happen before a test calls StartKit, so that the kit's files go below data.
    engine::DataFolder::Set(dir.path() / "data");
  }
  // Compares only the beginning of each line, so a test need not know the error text or address
  // that follows.
  bool LogHas(const std::string& start) {
    for (const auto& line : log.Lines())
      if (line.starts_with(start)) return true;
    return false;
  }
};

TEST_F(HostileServer, MediaAddressesThatClimbOutOfTheFolderStayInsideIt) {
  // Plain, percent-encoded and backslash climbs, a climb from inside a subfolder, and one hidden
  // in the query. Each name serves as a native icon, a video app's icon and the video itself.
  const std::vector<std::string> names = {"../../x", "..%2F..%2Fx",  "a/../../../x.png", "..\\..\\x.mp4",
                                          "",        "?name=../../x"};
  json natives = json::array(), interstitials = json::array();
  int id = 1;
  for (const std::string& n : names) {
    json a = App(server, "evil" + std::to_string(id));
    a["icon"] = server.MediaURL(n);
    a["placements"].push_back(NativePlacement(id, "more_games"));
    natives.push_back(a);
    json v = App(server, "evilv" + std::to_string(id));
    v["icon"] = server.MediaURL(n);
    // Adding 100 keeps the video ids, from 101 to 106, apart from the native ids 1 to 6.
    v["placements"].push_back(VideoPlacement(100 + id, "spot", server.MediaURL(n)));
    interstitials.push_back(v);
    ++id;
  }
  // Whatever the name, the server answers with real bytes, so the kit writes them somewhere.
  for (const std::string& n : names) server.SetMedia(n, promo::MakePng(16, 16, 0xff0000), "image/png");
  server.SetMedia("x", promo::MakePng(16, 16, 0xff0000), "image/png");
  server.SetConfigReply(Reply(Config(server, natives, interstitials)));
  StartKit();
  ASSERT_TRUE(Until([&] { return Ready(); }));
  manager->CreateNativePlacement("more_games");
  manager->CreateFullscreenPlacement("spot");
  // A fixed wait, because nothing here promises that such placements ever become ready.
  RealFor(1.0);
  // The listing starts one level above data. A file written to data/.QuarnTemp/../../x would
  // appear as plain x and fail the prefix check.
  for (const std::string& file : FilesUnder(dir.path()))
    EXPECT_TRUE(file.starts_with("data/.QuarnTemp/")) << file << " was written outside the kit's folder";
  EXPECT_FALSE(FilesUnder(dir.path() / "data" / ".QuarnTemp").empty()) << "the downloads did arrive";
}

// One bad configuration reply; the name becomes the end of the test's name, so it may hold only
// letters, digits and underscores.
struct BadReply {
  const char* name;
  const char* body;
};

class HostileConfig : public HostileServer, public ::testing::WithParamInterface<BadReply> {};

TEST_P(HostileConfig, IsLoggedAndIgnoredAndTheCacheStaysAsItWas) {
  // Passing the text through the kit's own reader and writer gives a cache in the kit's own form.
  // It is stored before the start so that there is something to lose, and it must come back
  // character for character.
  const std::string cached = Quarn::WriteMyConfig(*Quarn::ParseMyConfig("{\"natives\":[],\"interstitials\":[]}"));
  store.SetString("quarnnatives", cached);
  server.SetConfigReply(GetParam().body);
  StartKit();
  ASSERT_TRUE(Until([&] { return LogHas("Could not read kit's config ("); }));
  EXPECT_EQ(store.GetString("quarnnatives", ""), cached);
  EXPECT_FALSE(manager->IsReady());
  // Two more seconds of play after the refusal, to see that the frames go on.
  Seconds(2);
}

// The replies go wrong deeper and deeper: no JSON at all, a wrong type for success, then for
// results, for a list inside it, and for single fields of a placement and an app.
INSTANTIATE_TEST_SUITE_P(
    Replies, HostileConfig,
    ::testing::Values(
        BadReply{"NotJson", "<html>oops</html>"}, BadReply{"SuccessAsText", "{\"success\":\"true\"}"},
        BadReply{"ResultsAsList", "{\"success\":true,\"results\":[]}"},
        BadReply{"NativesAsText", "{\"success\":true,\"results\":{\"natives\":\"all\"}}"},
        BadReply{"IdAsText", "{\"success\":true,\"results\":{\"interstitials\":[{\"placements\":[{\"id\":\"1\"}]}]}}"},
        BadReply{"IconAsNumber", "{\"success\":true,\"results\":{\"natives\":[{\"icon\":5}]}}"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostileServer, AHugeReplyIsCutAtTheWebLayersCap) {
  // What the kit adds to the base address falls behind the #, and a fragment is not sent to a
  // server, so the path asked for stays /huge.
  baseURL = server.Base() + "/huge#";  // the configuration request lands on the endless reply
  server.SetConfigReply("");
  StartKit();
  // 40 MiB of reply: the web layer stops at its cap and the download ends in an error.
  ASSERT_TRUE(Until([&] { return LogHas("Error "); }));
  EXPECT_FALSE(manager->IsReady());

  // A huge medium: the transfer stops at the cap and the asset is refused.
  json a = App(server, "big");
  a["icon"] = server.Base() + "/huge";
  a["placements"].push_back(NativePlacement(1, "more_games"));
  server.SetConfigReply(Reply(Config(server, json::array({a}), json::array())));
  // Ends the detour, so the second start reaches the configuration reply set just above.
  baseURL.clear();
  StartKit();
  ASSERT_TRUE(Until([&] { return Ready(); }));
  QuarnPlacementPtr spot = manager->CreateNativePlacement("more_games");
  ASSERT_TRUE(Until([&] { return LogHas("Refused " + server.Base() + "/huge (larger than the 32 MiB cap)"); }, 20));
  EXPECT_FALSE(spot->IsReady());
  // The part that did arrive before the cap must not stay on disk either.
  EXPECT_TRUE(FilesUnder(dir.path() / "data" / ".QuarnTemp").empty());
}

TEST_F(HostileServer, ARedirectLoopEndsInAnError) {
  // The question mark turns whatever the kit appends into a query, so the path remains /loop.
  baseURL = server.Base() + "/loop?";
  StartKit();
  ASSERT_TRUE(Until([&] { return LogHas("Error "); }));
  EXPECT_FALSE(manager->IsReady());
}

// Native cards whose own links are no web addresses, or carry ids of their own.
json CardsWithHostileLinks(const promo::PromoServer& s) {
  // This card gets a proper icon and can be shown, so its links are really used. The ftp card
  // fails earlier, at its icon. Between them they carry three ids under differently written
  // parameter names.
  json card = App(s, "leak");
  card["link"] = "file:///etc/passwd";
  card["impression_link"] = "file:///etc/passwd?Click_ID=C1D2E3";
  card["placements"].push_back(NativePlacement(1, "more_games"));
  json ftp = App(s, "ftp");
  ftp["icon"] = "ftp://127.0.0.1/icon.png?udid=U9V8&my_clickid=K7";
  ftp["placements"].push_back(NativePlacement(2, "more_games"));
  return json::array({card, ftp});
}

TEST_F(HostileServer, TheDeviceKeyAndClickIdsStayOutOfEveryLine) {
  ServeIcon(server, "leak");
  server.SetConfigReply(Reply(Config(server, CardsWithHostileLinks(server), json::array())));
  StartKit();
  ASSERT_TRUE(Until([&] { return Ready(); }));
  QuarnPlacementPtr spot = manager->CreateNativePlacement("more_games");
  ASSERT_TRUE(Until([&] { return spot->IsReady(); }));
  std::vector<QuarnPlacement::AppInfos> cards;
  // The spot is ready, so the callback must run within the call: cards is checked right after it.
  manager->GetNativeInfos(spot, 1, [&](QuarnPlacementPtr, std::vector<QuarnPlacement::AppInfos> c) { cards = c; });
  ASSERT_EQ(cards.size(), 1u);
  manager->HandleNativeClick(cards[0]);
  // The store link is refused, yet the click is still reported, and that report carries the device
  // key.
  ASSERT_TRUE(Until([&] { return server.CountTo("/api/v2/track/click") == 1; }));
  // Gives late log lines time to arrive before the log is searched.
  RealFor(0.3);
  const std::string udid = server.RequestsTo("/api/v2/track/click")[0].Param("udid");
  // An empty key would be found in every line and make the search below meaningless.
  ASSERT_FALSE(udid.empty());
  for (const std::string& line : log.Lines()) {
    EXPECT_EQ(line.find(udid), std::string::npos) << line;
    for (const char* id : {"C1D2E3", "U9V8", "K7"}) EXPECT_EQ(line.find(id), std::string::npos) << line;
  }
  // The card's link had no query, so remote_click_id was added by the kit. The log keeps the
  // parameter names and masks the values, whether the kit or the server supplied them.
  EXPECT_TRUE(
      log.Contains("Promotion request refused, not an http or https address: file:///etc/passwd?remote_click_id=***"));
  EXPECT_TRUE(log.Contains("Promotion request refused, not an http or https address: file:///etc/passwd?Click_ID=***"));
  EXPECT_TRUE(
      log.Contains("Refused ftp://127.0.0.1/icon.png?udid=***&my_clickid=*** (not an http or https "
                   "address); it is not fetched again in this run"));
}

TEST_F(HostileServer, ReportsToRefusedOrDeadAddressesLeaveTheFullScreenSpotOn) {
  json picture = App(server, "pic");
  picture["placements"].push_back(ImagePlacement(21, "spot", server.MediaURL("pic_p.png")));
  json card = App(server, "card");
  card["link"] = "file:///etc/passwd";
  card["placements"].push_back(NativePlacement(1, "more_games"));
  ServeIcon(server, "pic");
  ServeIcon(server, "card");
  server.SetMedia("pic_p.png", promo::MakePng(30, 40, 0x335577), "image/png");
  // The click and impression addresses come from the configuration itself, so these reports can
  // fail while the server goes on answering other requests.
  json config = Config(server, json::array({card}), json::array({picture}));
  config["link_click"] = "file:///etc/passwd";                        // refused by the kit
  config["link_impression"] = "http://127.0.0.1:1/track/impression";  // nobody listens there
  server.SetConfigReply(Reply(config));
  StartKit();
  ASSERT_TRUE(Until([&] { return Ready(); }));
  QuarnPlacementPtr natives = manager->CreateNativePlacement("more_games");
  QuarnPlacementPtr spot = manager->CreateFullscreenPlacement("spot");
  ASSERT_TRUE(Until([&] { return spot->IsReady() && natives->IsReady(); }));
  ASSERT_TRUE(manager->ShowInterstitial(spot));
  // The failed report has to be handled before the second show, or that show would not be tested
  // against it.
  ASSERT_TRUE(Until([&] {
    for (const auto& line : log.Lines())
      if (line.starts_with("Error 0 : ")) return true;
    return false;
  })) << "the impression report met nobody";
  manager->HandleNativeClick(natives->appInfos);
  RealFor(0.3);
  // A report that fails must not be taken for a lost connection, which would cancel the show with
  // the line checked next.
  EXPECT_TRUE(manager->ShowInterstitial(spot)) << "the promotion server itself still answers";
  EXPECT_FALSE(log.Contains("Without Internet, an interstitial click would lead nowhere : cancel show"));
}

TEST_F(HostileServer, AStalledServerNeverHoldsAFrame) {
  server.SetMode(promo::PromoServer::Mode::Stall);
  StartKit();
  const auto start = std::chrono::steady_clock::now();
  // Thirty seconds in 1200 frames is 25 ms of game time each. The limit of 5 real seconds leaves
  // about 4 ms a frame, so waiting for the server inside frames would soon exceed it.
  Seconds(30);  // 1200 frames of play while the request hangs
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  // Still loading means that the request was unanswered throughout, so the timing did cover a
  // stall.
  EXPECT_EQ(manager->state, QuarnManager::SDK_STATE::LOADING);
  server.SetMode(promo::PromoServer::Mode::Normal);
}

}  // namespace
}  // namespace kit_test
