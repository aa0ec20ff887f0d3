/*
 * Follows the sharing box from its drop to the paid reward. A new tier or a direct AllowToSpawn
 * makes the box due, a connectivity probe must then be answered before it lands in a cell, and a
 * tap on it captures the screen for the share panel. Sharing from that panel brings up a reward
 * panel a few seconds later, whose button pays. The probe runs on the web client's thread against
 * a loopback server, so tests waiting for it run paced frames, while the rest use game time alone.
 */
#include "game/services/sharing/share.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/files.h"
#include "engine/screen_capture.h"
#include "engine/web.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/map.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/state/game_manager.h"
#include "game/services/sharing/share_reward.h"
#include "game/services/sharing/sharing_box_spawner.h"
#include "platform/analytics/recording_analytics_service.h"
#include "support/loopback_server.h"
#include "support/services_fixture.h"

namespace {

constexpr const char* kProbeVariable = "IDLE_ARMORY_CONNECTIVITY_PROBE_URL";

// Analytics, the screen reader and the probe's environment variable are process-wide. The
// destructor undoes all three, as the first two refer to members of this fixture and the third
// would reach later tests.
class ShareTest : public ServicesFixture {
 protected:
  ShareTest() { platform::AnalyticsService::Use(&analytics); }
  ~ShareTest() override {
    platform::AnalyticsService::Use(nullptr);
    engine::ScreenCapture::SetReader(nullptr);
    unsetenv(kProbeVariable);
  }
  // Tests call this before StartBoard. To change the address of a running board, the spawner's
  // connectivityProbe is set instead.
  void ProbeAt(const std::string& url) { setenv(kProbeVariable, url.c_str(), 1); }
  // The capture a window would make: a small PNG at the file asked for.
  void FakeScreen() {
    // The reader notes each file asked for and reports whether the write succeeded. Tests that
    // skip this call have no capture at all.
    engine::ScreenCapture::SetReader([this](const std::filesystem::path& file) {
      captures.push_back(file);
      return engine::WriteFileAtomic(file, "\x89PNG fake");
    });
  }
  SharingBoxSpawner& spawner() { return *scene().FindObjectOfType<SharingBoxSpawner>(); }
  Share& share() { return *spawner().GetComponent<Share>(); }
  // Looks through the cells afresh on each call, passing over missing cells and empty ones, and
  // knows a box by the start of its name.
  std::vector<engine::GameObject*> ShareBoxes() {
    std::vector<engine::GameObject*> boxes;
    for (const auto& c : map().Cells)
      if (engine::GameObject* item = c ? c->Item() : nullptr; item && item->name().starts_with("SharingBox"))
        boxes.push_back(item);
    return boxes;
  }
  // Seconds of frames until the probe has answered: it runs on the web client's thread, so each
  // frame leaves it a moment.
  void AwaitBox(double seconds) {
    // The limit counts 40 frames to the second: 5 seconds are at most 200 frames, each with at
    // least a millisecond of real time. It returns as soon as a box is there, and quietly when
    // none came, so callers check for themselves.
    for (int i = 0; i < seconds * 40 && ShareBoxes().empty(); ++i) PacedFrame();
  }
  void PacedFrame() {
    session->Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  int Reported(const std::string& name) const {
    int n = 0;
    for (const auto& e : analytics.events) n += e.name == name;
    return n;
  }

  platform::RecordingAnalyticsService analytics;
  std::vector<std::filesystem::path> captures;
};

TEST_F(ShareTest, TierSevenDropsTheSharingBoxOnceTheProbeAnswers) {
  LoopbackServer server;
  ProbeAt(server.Url());
  StartBoard();
  // Two weapons stored as 6 merge into a 7, the tier that IsMilestone accepts, so the box becomes
  // due through play and not through AllowToSpawn.
  Place(6, 0);
  Place(6, 1);
  DragWeapon(0, 1);
  Settle();
  ASSERT_EQ(minions().LastUnlockedMinion, 7);
  Seconds(7 + 7.5);
  EXPECT_TRUE(ShareBoxes().empty());
  AwaitBox(5);
  ASSERT_EQ(ShareBoxes().size(), 1u);
  EXPECT_FLOAT_EQ(ShareBoxes()[0]->transform().localScale.x, 0.35f);
  // The box takes up its cell like a weapon does, so nothing else can be put there.
  EXPECT_FALSE(ShareBoxes()[0]->GetComponentInParent<Cell>()->IsEmpty);
  EXPECT_EQ(Reported("ShareBoxDrop"), 1);
  EXPECT_EQ(Reported("Drop_Box"), 1);
}

TEST_F(ShareTest, WithoutAnAnswerNoBoxDropsAndTheProbeTriesAgain) {
  ProbeAt("http://127.0.0.1:9/");  // the discard port: nothing listens
  StartBoard();
  spawner().AllowToSpawn();
  Seconds(12);
  // Failures arrive from another thread in real time, so the wait is for the third one, bounded by
  // 2000 frames.
  for (int i = 0; i < 2000 && spawner().failedProbes() < 3; ++i) PacedFrame();
  EXPECT_GE(spawner().failedProbes(), 3u);
  EXPECT_TRUE(ShareBoxes().empty());
  // The request for a box outlives the failures; this is why the box drops below without a second
  // AllowToSpawn.
  EXPECT_TRUE(spawner().spawnBoxIfFreeCellAvailable);
  // The run of failures is one line, and one more with its count once the network is back.
  const std::string failure = "No connection for the sharing box: Couldn't connect to server";
  EXPECT_EQ(log.Count(failure), 1u);
  LoopbackServer server;
  spawner().connectivityProbe = server.Url();
  AwaitBox(10);
  ASSERT_EQ(ShareBoxes().size(), 1u);
  EXPECT_THAT(log.Lines(), testing::Contains(testing::MatchesRegex(failure + " \\([0-9]+ times in a row\\)")));
}

TEST_F(ShareTest, WithoutAProbeAddressNothingIsAskedAndTheBoxWaitsForANetwork) {
  ProbeAt("");
  StartBoard();
  spawner().AllowToSpawn();
  Seconds(30);
  EXPECT_TRUE(ShareBoxes().empty());
  EXPECT_TRUE(spawner().spawnBoxIfFreeCellAvailable);
  // Each due try counts as a failure even when no request is made, yet the log has a single line
  // for the whole run.
  EXPECT_GE(spawner().failedProbes(), 5u);
  EXPECT_EQ(log.Count("No connection for the sharing box: no probe address is set"), 1u);
  EXPECT_EQ(engine::Web::activeCount(), 0u);
}

TEST_F(ShareTest, APrestigeOrAnotherTierMeansNoSharingBox) {
  StartBoard();
  EXPECT_TRUE(SharingBoxSpawner::IsMilestone(7));
  EXPECT_FALSE(SharingBoxSpawner::IsMilestone(8));
  store.SetInt("GoldPrestigeWasActivated", 0);  // a stored 0 reads as no prestige, as an absent key
  EXPECT_TRUE(SharingBoxSpawner::IsMilestone(7));
  // The prestige flag overrides the tier: 7 was a milestone a moment ago and no longer is.
  store.SetInt("GoldPrestigeWasActivated", 1);
  EXPECT_FALSE(SharingBoxSpawner::IsMilestone(7));
}

TEST_F(ShareTest, TheBoxCapturesTheScreenAndTheSharePaysThreeMinutesOfProduction) {
  LoopbackServer server;
  ProbeAt(server.Url());
  StartBoard();
  Seconds(12);  // the banner is up
  ASSERT_TRUE(Showing("Canvas/Overlay/BannerAd"));
  // Installed before the tap, since the tap on the box is what leads to the capture.
  FakeScreen();
  spawner().AllowToSpawn();
  AwaitBox(5);
  ASSERT_EQ(ShareBoxes().size(), 1u);
  ASSERT_TRUE(Tap(ShareBoxes()[0]));
  // The banner goes in the very frame of the tap, before the capture that Settle waits for.
  EXPECT_FALSE(Showing("Canvas/Overlay/BannerAd"));
  Settle();
  EXPECT_TRUE(ShareBoxes().empty());
  ASSERT_EQ(captures.size(), 1u);
  EXPECT_EQ(captures[0], dir.path() / "screenshot.png");
  // Three minutes at 2 coins a second make 2 * 180 = 360. The rate is set right before the panel
  // opens, so that no frame in between can work it out anew.
  gm().CoinsSec = 2;
  share().OpenSharePanel();
  ASSERT_TRUE(Showing("Canvas/Panels/SharePanel"));
  EXPECT_EQ(share().shareReward, 360);
  EXPECT_EQ(share().descriptionText->text,
            "SHARE SCREENSHOT WITH FRIENDS AND GET  <color=#ffa500ff>360 COINS</color> FOR FREE");
  EXPECT_TRUE(share().screenshotImg->sprite.starts_with("picture:" + (dir.path() / "screenshot.png").string()));

  ASSERT_TRUE(Tap("Canvas/Panels/SharePanel/Window/ShareButton"));
  ASSERT_EQ(shares.requests.size(), 1u);
  EXPECT_EQ(shares.requests[0].file, dir.path() / "screenshot.png");
  EXPECT_EQ(shares.requests[0].subject, "");
  EXPECT_EQ(shares.requests[0].text, share().MessageToShare + share().linkToPlayMarket);
  EXPECT_FALSE(Showing("Canvas/Panels/SharePanel"));
  // The banner comes back after a share as after a close.
  Frames(2);
  EXPECT_TRUE(Showing("Canvas/Overlay/BannerAd"));

  // The two frames above and 4.8 seconds stay short of five seconds after the share; 0.3 more
  // passes them, and the reward panel shows.
  Seconds(4.8);
  EXPECT_FALSE(Showing("Canvas/Panels/ShareRewardPanel"));
  Seconds(0.3);
  ASSERT_TRUE(Showing("Canvas/Panels/ShareRewardPanel"));
  EXPECT_EQ(scene().Find("Canvas/Panels/ShareRewardPanel/Window/RewardText")->GetComponent<engine::Text>()->text,
            "360");
  const double before = gm().TotalCoins;
  ASSERT_TRUE(Tap("Canvas/Panels/ShareRewardPanel/Window/GetRewardButton"));
  EXPECT_EQ(Reported("ShareSuccessful"), 1);
  EXPECT_EQ(gm().TotalCoins, before);  // paid when the fly ends
  Seconds(2.5);
  EXPECT_NEAR(gm().TotalCoins - before, 360, 60);  // plus whatever the board produced meanwhile
}

// No reader is installed here, so the tap ends in a log line: no file, no panel, and so no way to
// a reward.
TEST_F(ShareTest, HeadlessThereIsNoCaptureSoNoPanelAndNoPay) {
  LoopbackServer server;
  ProbeAt(server.Url());
  StartBoard();
  spawner().AllowToSpawn();
  AwaitBox(5);
  ASSERT_EQ(ShareBoxes().size(), 1u);
  ASSERT_TRUE(Tap(ShareBoxes()[0]));
  Seconds(2);
  EXPECT_TRUE(log.Contains("The screen could not be captured; nothing to share"));
  EXPECT_FALSE(Showing("Canvas/Panels/SharePanel"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "screenshot.png"));
}

TEST_F(ShareTest, AMissingPictureShowsNoPicture) {
  StartBoard();
  EXPECT_FALSE(Share::LoadSprite(""));
  EXPECT_FALSE(Share::LoadSprite(dir.path() / "screenshot.png"));
  // The panel opens even without a picture; the image's object is switched off instead.
  share().OpenSharePanel();
  EXPECT_FALSE(share().screenshotImg->gameObject()->activeSelf());
}

}  // namespace
