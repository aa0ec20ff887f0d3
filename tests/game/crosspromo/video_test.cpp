// Promotion videos: the real decoder on a video the test encodes, and the video panel's end watcher.
#include <gtest/gtest.h>

#include <fstream>

#include "config_maker.h"
#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/pcm_clips.h"
#include "engine/pixel_images.h"
#include "engine/ui/ui.h"
#include "game/crosspromo/quarn_displayer.h"
#include "game/crosspromo/quarn_video_player.h"
#include "kit_fixture.h"
#include "platform/media/video_decoder.h"
#include "support/heap_peak.h"

namespace kit_test {
namespace {

// Writes the bytes unchanged into the test's folder and returns the path. The stream is a
// temporary that closes at the end of its statement, so the file is complete before a decoder
// opens it. A second call with the same name replaces the first file, which is why tests needing
// several files pass names.
std::filesystem::path WriteVideo(const TempDir& dir, const std::string& bytes, const char* name = "clip.mp4") {
  const auto file = dir.path() / name;
  std::ofstream(file, std::ios::binary) << bytes;
  return file;
}

TEST(VideoDecoder, DecodesEveryPictureOfTheTestVideoAndItsSound) {
  TempDir dir;
  ASSERT_FALSE(TestVideo().empty()) << "libavcodec could not encode the test video";
  auto decoder = platform::MakeVideoDecoder();
  ASSERT_TRUE(decoder->Open(WriteVideo(dir, TestVideo()))) << decoder->error();
  EXPECT_EQ(decoder->frameCount(), 12);
  EXPECT_EQ(decoder->width(), 192);
  EXPECT_EQ(decoder->height(), 256);
  EXPECT_NEAR(decoder->frameRate(), 24, 0.01);
  engine::PixelImage first, last, picture;
  int decoded = 0;
  // The first picture is copied once and the last is overwritten on every pass, so afterwards the
  // two hold both ends of the fade.
  while (decoder->NextFrame(&picture)) {
    if (decoded == 0) first = picture;
    last = picture;
    ++decoded;
  }
  // The loop also stops if decoding fails, so the empty error is what tells a normal end from a
  // broken one.
  EXPECT_TRUE(decoder->error().empty()) << decoder->error();
  EXPECT_EQ(decoded, 12);
  // Four bytes a pixel, red first and blue third. The size is asserted because the checks below
  // index into the buffer.
  ASSERT_EQ(first.rgba.size(), 192u * 256u * 4u);
  // The pictures fade from blue to red: the corner pixel tells the first from the last.
  EXPECT_GT(first.rgba[2], first.rgba[0]);
  EXPECT_GT(last.rgba[0], last.rgba[2]);
  const auto sound = decoder->FirstAudioTrack();
  ASSERT_TRUE(sound);
  // 12 pictures at 24 a second last 0.5 s, and the sound should match within a tenth.
  EXPECT_NEAR(sound->Seconds(), 0.5, 0.1);
}

TEST(VideoDecoder, RefusesWhatIsNotAVideo) {
  TempDir dir;
  auto decoder = platform::MakeVideoDecoder();
  EXPECT_FALSE(decoder->Open(WriteVideo(dir, "this is not a video", "text.mp4")));
  EXPECT_FALSE(decoder->error().empty());
  // The first 300 bytes of a real video: a genuine beginning whose remainder is missing.
  auto truncated = platform::MakeVideoDecoder();
  EXPECT_FALSE(truncated->Open(WriteVideo(dir, TestVideo().substr(0, 300), "cut.mp4")));
}

TEST(VideoDecoder, ADownloadedScriptNeverOpensTheFilesItNames) {
  TempDir dir;
  // A playable video lies where both scripts point, so a refusal cannot be put down to a missing
  // target. The first script names it relative to its own folder, the second by an absolute file
  // URL.
  const auto real = WriteVideo(dir, TestVideo(), "real.mp4");
  const std::string script = "ffconcat version 1.0\nfile '" + real.filename().string() + "'\n";
  auto decoder = platform::MakeVideoDecoder();
  EXPECT_FALSE(decoder->Open(WriteVideo(dir, script, "script.mp4")));
  auto playlist = platform::MakeVideoDecoder();
  EXPECT_FALSE(playlist->Open(
      WriteVideo(dir, "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nfile://" + real.string() + "\n#EXT-X-ENDLIST\n",
                 "list.mp4")));
}

// A short video whose container states another picture size than its pictures have.
std::string Declaring(int width, int height, promo::VideoSpec spec = {}) {
  spec.container = "matroska";
  spec.frames = 2;
  spec.audio = false;
  spec.declaredWidth = width;
  spec.declaredHeight = height;
  return promo::MakeVideo(spec);
}

struct Declared {
  const char* name;
  int width, height;
  bool opens;
};

class DeclaredVideoSize : public ::testing::TestWithParam<Declared> {};

// The pictures keep the size the spec gives by default; only the container's statement varies. The
// error text names that declared size, which shows the refusal came from the statement and not
// from a decoded picture.
TEST_P(DeclaredVideoSize, IsCheckedBeforeAnyPictureIsDecoded) {
  TempDir dir;
  const Declared& d = GetParam();
  const std::string bytes = Declaring(d.width, d.height);
  ASSERT_FALSE(bytes.empty());
  auto decoder = platform::MakeVideoDecoder();
  EXPECT_EQ(decoder->Open(WriteVideo(dir, bytes)), d.opens) << decoder->error();
  // An accepted size leaves no refusal text to compare.
  if (d.opens) return;
  EXPECT_EQ(decoder->error(), "declared picture size " + std::to_string(d.width) + "x" + std::to_string(d.height) +
                                  " is refused (at most 4096 a side and 8388608 pixels)");
}

// Each refused case isolates a limit where it can: 4096x4096 fits the sides but has 16777216
// pixels, and 4100x64 has only 262400 pixels but is too wide. 4096x2048 is exactly 8388608 pixels,
// so both limits are inclusive.
INSTANTIATE_TEST_SUITE_P(Sizes, DeclaredVideoSize,
                         ::testing::Values(Declared{"Huge", 16384, 8192, false},
                                           Declared{"TooManyPixels", 4096, 4096, false},
                                           Declared{"TooWide", 4100, 64, false},
                                           Declared{"AtTheBound", 4096, 2048, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The container states a small size and the stream holds larger pictures: the decoders that probe
// the file and play it are bounded, so the pictures are never made.
TEST(VideoDecoder, PicturesPastTheBoundUnderASmallDeclaredSizeAreRefusedWithoutBeingHeld) {
  TempDir dir;
  promo::VideoSpec big;
  big.encoder = "libx264";
  big.width = big.height = 3072;  // under 4096 a side, over 8 M pixels
  // 192x256 passes the check on the declared size, so only a check on the stream itself can refuse
  // this file.
  big.declaredWidth = 192;
  big.declaredHeight = 256;
  big.frames = 3;
  big.audio = false;
  const std::string bytes = promo::MakeVideo(big);
  ASSERT_FALSE(bytes.empty());
  const auto file = WriteVideo(dir, bytes);
  auto decoder = platform::MakeVideoDecoder();
  bool opened = true;
  // The peak is empty where the heap cannot be measured; the refusal is still checked then. The
  // flag starts true, so only a real refusal clears it.
  const std::optional<long long> peak = heap_peak::Of([&] { opened = decoder->Open(file); });
  EXPECT_FALSE(opened);
  // Without the word "declared", this message belongs to the check on the pictures' real size:
  // 3072 x 3072 is 9437184 pixels.
  EXPECT_EQ(decoder->error(), "picture size 3072x3072 is refused (at most 4096 a side and 8388608 pixels)");
  // One 3072 x 3072 picture alone is 13.5 MB.
  if (peak) {
    EXPECT_LT(*peak, 12ll << 20);
  }
}

class VideoPanel : public KitFixture {
 protected:
  // Serves one app with one video placement and returns it once ready, or null if either wait runs
  // out, so callers must assert the result. The media and the configuration are set before the kit
  // starts, so its first requests find them.
  QuarnPlacementPtr ServeVideo(const std::string& bytes) {
    json video = App(server, "vid");
    video["placements"].push_back(VideoPlacement(55, "spot", server.MediaURL("vid.mp4")));
    ServeIcon(server, "vid");
    server.SetMedia("vid.mp4", bytes, "video/mp4");
    server.SetConfigReply(Reply(Config(server, json::array(), json::array({video}))));
    StartKit();
    if (!Until([&] { return Ready(); })) return nullptr;
    QuarnPlacementPtr spot = manager->CreateFullscreenPlacement("spot");
    if (!Until([&] { return spot->IsReady(); })) return nullptr;
    return spot;
  }
  // Null once the panel has closed, so ask again after each wait instead of keeping the pointer.
  engine::GameObject* Panel() { return manager->displayer->currentPanel.get(); }
};

TEST_F(VideoPanel, PlaysTheDecodedPicturesWithItsSoundAndClosesAtTheLastOne) {
  auto audio = std::make_unique<engine::RecordingAudioBackend>();
  // Ownership moves to the engine below; this pointer stays for reading what was played.
  engine::RecordingAudioBackend* sound = audio.get();
  QuarnPlacementPtr spot = ServeVideo(TestVideo());
  ASSERT_TRUE(spot);
  engine::Engine::Current().SetAudio(std::move(audio));
  ASSERT_TRUE(manager->ShowInterstitial(spot));
  EXPECT_TRUE(log.Contains("Show fullscreen video spot, ID 55"));
  ASSERT_TRUE(Until([&] { return host()->didShow.size() == 1; }));
  engine::GameObject* panel = Panel();
  ASSERT_TRUE(panel);
  auto* player = panel->GetChild(0)->GetComponent<QuarnVideoPlayer>();
  ASSERT_TRUE(player);
  EXPECT_EQ(player->frameCount(), 12);
  const std::string sprite = panel->GetChild(0)->GetComponent<engine::Image>()->sprite;
  const engine::PixelImages::Entry* picture = engine::PixelImages::Find(sprite);
  ASSERT_TRUE(picture) << "the frames reach a texture";
  EXPECT_EQ(picture->image->width, 192);
  const uint64_t firstVersion = picture->version;
  // The sound shares the sprite's suffix: a sprite ending in "-7" would play
  // "quarn-video-sound-7".
  ASSERT_EQ(sound->Count("play", "quarn-video-sound-" + sprite.substr(sprite.rfind('-') + 1)), 1)
      << "the first audio track plays through the game's mixer";

  // The player goes away with its panel, so the waits watch it through a reference that can be
  // tested for that.
  engine::Ref<QuarnVideoPlayer> watch = player;
  ASSERT_TRUE(Until([&] { return watch && watch->frame() >= 3; }));
  EXPECT_GT(engine::PixelImages::Find(sprite)->version, firstVersion) << "each new picture updates the texture";

  int lastSeen = -1;
  ASSERT_TRUE(Until([&] {
    // Recorded before the panel is checked, and only while the player lives, so it keeps the last
    // picture seen before closing.
    if (watch) lastSeen = watch->frame();
    return !Panel();
  }));
  // At 40 frames a second the 24-picture-a-second video moves at most one picture per frame: up on
  // picture 10 and gone the frame after means it closed on picture 11, the last.
  EXPECT_EQ(lastSeen, 10) << "the panel closes on the last picture";
  EXPECT_TRUE(log.Contains("Video ended"));
  EXPECT_TRUE(spot->seen || manager->fullscreenPlacements[0]->seen);
  ASSERT_TRUE(Until([&] { return server.CountTo("/api/v2/track/impression") == 1; }));
  EXPECT_EQ(server.RequestsTo("/api/v2/track/impression")[0].Param("placementIds[0]"), "55");
}

TEST_F(VideoPanel, HeadlessTheDecoderDrivesTheCounterWithoutDrawing) {
  // Set before the kit is started by ServeVideo.
  drawVideoFrames = false;
  QuarnPlacementPtr spot = ServeVideo(TestVideo());
  ASSERT_TRUE(spot);
  // Counted before the panel opens, so an equal count later shows that playing registered no
  // picture.
  const size_t pictures = engine::PixelImages::count();
  ASSERT_TRUE(manager->ShowInterstitial(spot));
  ASSERT_TRUE(Until([&] { return Panel() != nullptr; }));
  auto* player = Panel()->GetChild(0)->GetComponent<QuarnVideoPlayer>();
  ASSERT_TRUE(Until([&] { return player->frame() >= 3; }));
  EXPECT_EQ(engine::PixelImages::count(), pictures);
  ASSERT_TRUE(Until([&] { return !Panel(); }));
  EXPECT_TRUE(log.Contains("Video ended"));
}

TEST_F(VideoPanel, AVideoThatCannotBeDecodedClosesItsPanelWithALine) {
  // The bytes are served as video/mp4 and the placement still becomes ready; the failure only
  // shows once the panel tries to play them.
  QuarnPlacementPtr spot = ServeVideo("garbage that is no video at all");
  ASSERT_TRUE(spot);
  ASSERT_TRUE(manager->ShowInterstitial(spot));
  ASSERT_TRUE(Until([&] {
    // Only the start of the line is compared, because the reason in brackets depends on the
    // decoder.
    for (const auto& line : log.Lines())
      if (line.starts_with("Video of placement spot cannot be played (")) return true;
    return false;
  }));
  Frame();
  EXPECT_FALSE(Panel());
  EXPECT_EQ(engine::ActiveScene().Find("QuarnCanvas")->childCount(), 1) << "only the templates stay";
  // A video that never played is not reported to the host as shown.
  EXPECT_TRUE(host()->didShow.empty());
}

}  // namespace
}  // namespace kit_test
