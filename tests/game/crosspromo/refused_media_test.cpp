// Media that arrive and cannot be used are refused once, with a line at the kit's default level, and
// never fetched again in the run; a missing file or a server error keeps being tried.
#include <gtest/gtest.h>

#include "config_maker.h"
#include "kit_fixture.h"

namespace kit_test {
namespace {

std::string PngClaiming(int width, int height) {
  std::string png = promo::MakePng(16, 16, 0x808080);
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = static_cast<char>(static_cast<uint32_t>(width) >> (24 - 8 * i) & 255);
    png[20 + i] = static_cast<char>(static_cast<uint32_t>(height) >> (24 - 8 * i) & 255);
  }
  return png;
}

struct Medium {
  const char* name;
  // Served as the icon of the spot's only card, or as its full-screen picture.
  bool picture;
  std::function<std::string()> bytes;  // none: nothing is served (a 404)
  bool huge = false;                   // the server's endless reply instead
  const char* reason = "";             // the start of the refusal's reason; empty: tried again
};

class RefusedMedia : public KitFixture, public ::testing::WithParamInterface<Medium> {
 protected:
  std::string Address() const {
    return GetParam().huge ? server.Base() + "/huge" : server.MediaURL(GetParam().picture ? "p.png" : "i.png");
  }
  std::string Path() const { return Address().substr(server.Origin().size()); }
  std::vector<std::string> RefusalLines() {
    std::vector<std::string> out;
    for (const auto& line : log.Lines())
      if (line.starts_with("Refused " + Address() + " (")) out.push_back(line);
    return out;
  }
  QuarnPlacementPtr Spot() {
    return GetParam().picture ? manager->CreateFullscreenPlacement("spot") : manager->CreateNativePlacement("spot");
  }
};

TEST_P(RefusedMedia, AreFetchedOnceAndSaidOnceOrTriedAgainWhenTheyNeverArrived) {
  const Medium& m = GetParam();
  json app = App(server, "a");
  if (m.picture) {
    ServeIcon(server, "a");
    app["placements"].push_back(ImagePlacement(7, "spot", Address()));
  } else {
    app["icon"] = Address();
    app["placements"].push_back(NativePlacement(7, "spot"));
  }
  if (m.bytes) server.SetMedia(m.picture ? "p.png" : "i.png", m.bytes(), "image/png");
  server.SetConfigReply(Reply(m.picture ? Config(server, json::array(), json::array({app}))
                                        : Config(server, json::array({app}), json::array())));
  QuarnLogs::SetLevel(QuarnLogs::LogLevel::SOME_EVENTS);  // the kit's default
  StartKit();
  ASSERT_TRUE(Until([&] { return Ready(); }));
  QuarnPlacementPtr spot = Spot();
  if (*m.reason == '\0') {
    ASSERT_TRUE(Until([&] { return server.CountTo(Path()) >= 3; }, 20)) << "tried after 2 s, then after 4 s";
    EXPECT_TRUE(RefusalLines().empty());
    return;
  }
  ASSERT_TRUE(Until([&] { return !RefusalLines().empty(); }, 20));
  const std::string line = RefusalLines()[0];
  EXPECT_TRUE(line.starts_with("Refused " + Address() + " (" + m.reason)) << line;
  EXPECT_TRUE(line.ends_with("); it is not fetched again in this run")) << line;
  Spot();  // the spot asked for again
  Seconds(14);
  RealFor(0.3);
  EXPECT_EQ(server.CountTo(Path()), 1u);
  EXPECT_EQ(RefusalLines().size(), 1u);
  EXPECT_FALSE(spot->IsReady());
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedMedia,
    ::testing::Values(Medium{"DecompressionBomb", false, [] { return promo::MakeBombPng(8192); }, false,
                             "picture of 8192x8192 is refused"},
                      Medium{"HugeHeader", false, [] { return PngClaiming(60000, 60000); }, false,
                             "picture of 60000x60000 is refused"},
                      Medium{"CutPng", true, [] { return promo::MakePng(64, 64, 0x446688).substr(0, 60); }, false,
                             "not a picture: "},
                      Medium{"EmptyFile", false, [] { return std::string(); }, false, "empty picture"},
                      Medium{"OverTheSizeCap", false, nullptr, true, "larger than the 32 MiB cap"},
                      Medium{"Missing", false, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kit_test
