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
  std::set<std::string> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(root))
    if (e.is_regular_file()) files.insert(std::filesystem::relative(e.path(), root).string());
  return files;
}

class HostileServer : public KitFixture {
 protected:
  // Data folder one level down, so a file escaping it would show up beside it.
  void SetUp() override {
    KitFixture::SetUp();
    std::filesystem::create_directories(dir.path() / "data");
    engine::DataFolder::Set(dir.path() / "data");
  }
  bool LogHas(const std::string& start) {
    for (const auto& line : log.Lines())
      if (line.starts_with(start)) return true;
    return false;
  }
};

TEST_F(HostileServer, MediaAddressesThatClimbOutOfTheFolderStayInsideIt) {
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
  RealFor(1.0);
  for (const std::string& file : FilesUnder(dir.path()))
    EXPECT_TRUE(file.starts_with("data/.QuarnTemp/")) << file << " was written outside the kit's folder";
  EXPECT_FALSE(FilesUnder(dir.path() / "data" / ".QuarnTemp").empty()) << "the downloads did arrive";
}

struct BadReply {
  const char* name;
  const char* body;
};

class HostileConfig : public HostileServer, public ::testing::WithParamInterface<BadReply> {};

TEST_P(HostileConfig, IsLoggedAndIgnoredAndTheCacheStaysAsItWas) {
  const std::string cached = Quarn::WriteMyConfig(*Quarn::ParseMyConfig("{\"natives\":[],\"interstitials\":[]}"));
  store.SetString("quarnnatives", cached);
  server.SetConfigReply(GetParam().body);
  StartKit();
  ASSERT_TRUE(Until([&] { return LogHas("Could not read kit's config ("); }));
  EXPECT_EQ(store.GetString("quarnnatives", ""), cached);
  EXPECT_FALSE(manager->IsReady());
  Seconds(2);
}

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
  baseURL = server.Base() + "/huge#";  // the configuration request lands on the endless reply
  server.SetConfigReply("");
  StartKit();
  // 40 MiB of reply: the web layer stops at its cap and the download ends in an error.
  ASSERT_TRUE(Until([&] { return LogHas("Error "); }));
  EXPECT_FALSE(manager->IsReady());

  // A huge medium: the transfer stops at the cap and the asset is tried again later.
  json a = App(server, "big");
  a["icon"] = server.Base() + "/huge";
  a["placements"].push_back(NativePlacement(1, "more_games"));
  server.SetConfigReply(Reply(Config(server, json::array({a}), json::array())));
  baseURL.clear();
  StartKit();
  ASSERT_TRUE(Until([&] { return Ready(); }));
  QuarnPlacementPtr spot = manager->CreateNativePlacement("more_games");
  ASSERT_TRUE(Until([&] { return LogHas("Download of " + server.Base() + "/huge failed ("); }, 20));
  EXPECT_FALSE(spot->IsReady());
  EXPECT_TRUE(FilesUnder(dir.path() / "data" / ".QuarnTemp").empty());
}

TEST_F(HostileServer, ARedirectLoopEndsInAnError) {
  baseURL = server.Base() + "/loop?";
  StartKit();
  ASSERT_TRUE(Until([&] { return LogHas("Error "); }));
  EXPECT_FALSE(manager->IsReady());
}

TEST_F(HostileServer, AStalledServerNeverHoldsAFrame) {
  server.SetMode(promo::PromoServer::Mode::Stall);
  StartKit();
  const auto start = std::chrono::steady_clock::now();
  Seconds(30);  // 1200 frames of play while the request hangs
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_EQ(manager->state, QuarnManager::SDK_STATE::LOADING);
  server.SetMode(promo::PromoServer::Mode::Normal);
}

}  // namespace
}  // namespace kit_test
