// The kit in the real game scene, started from the settings, against the local promotion server.
#include <gtest/gtest.h>

#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui.h"
#include "game/crosspromo/crosspromo_view.h"
#include "game/crosspromo/more_games_spots.h"
#include "game/crosspromo/quarn_displayer.h"
#include "kit_fixture.h"
#include "promo_server.h"
#include "support/game_fixture.h"

namespace {

// The whole game runs here against a promotion server on this machine, with the kit switched on
// through environment variables. ScopedEnv sets one of these for the length of a test, so it must
// be created before StartGame. The fixture starts the server, catches opened links in a recorder
// and gives the tests ways to wait and to tap. The tests then follow the spots from download to
// card, video and report, and check what remains on disk and in memory.
class ScopedEnv {
 public:
  // Only the pointer to the name is kept, so the name must outlive the object, as the literals
  // used here do. The destructor removes the variable and does not bring back an earlier value.
  ScopedEnv(const char* name, const std::string& value) : name_(name) { setenv(name, value.c_str(), 1); }
  ~ScopedEnv() { unsetenv(name_); }

 private:
  const char* name_;
};

class CrossPromoInTheGame : public GameFixture {
 protected:
  // Does not start the game: each test sets its variables and replies first and then calls
  // StartGame itself.
  void SetUp() override {
    ASSERT_TRUE(server.Start());
    server.ServeDemoMedia();
    server.SetConfigReply(server.DemoConfig());
    SetCrossPromoLinkOpener(&opener);
  }
  // The game goes first, while the link opener and the server it may still use exist.
  void TearDown() override {
    GameFixture::TearDown();
    SetCrossPromoLinkOpener(nullptr);
    server.Stop();
  }
  // Downloads take real time, so the limit is real time while game frames keep running. The
  // condition is tested before each frame, and the short sleep leaves the processor to background
  // work. False means that the time ran out.
  bool Until(const std::function<bool()>& done, double realSeconds = 15) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      Frames(1);
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return true;
  }
  void Tap(const char* path) {
    // A full path is tried first, then a bare name anywhere in the scene, as with SettingsButton.
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    engine::GameObject* o = scene().Find(path);
    if (!o) o = scene().FindDeep(path);
    ASSERT_TRUE(o) << path;
    ASSERT_TRUE(o->activeInHierarchy()) << path;
    events().Tap(engine::CenterOf(o));
    Frames(1);
  }

  promo::PromoServer server;
  kit_test::RecordingOpener opener;
};

TEST_F(CrossPromoInTheGame, WithoutABaseAddressTheKitIsNotStarted) {
  ScopedEnv base("IDLE_ARMORY_PROMO_BASE_URL", "");
  StartGame();
  Frames(40);
  EXPECT_FALSE(QuarnManager::Existing());
  EXPECT_FALSE(scene().Find("QuarnCanvas"));
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(CrossPromoInTheGame, StartsAtLaunchCreatesBothSpotsAndTheMoreGamesEntryShowsThem) {
  ScopedEnv base("IDLE_ARMORY_PROMO_BASE_URL", server.Base());
  ScopedEnv apple("IDLE_ARMORY_PROMO_APPLE_APP_ID", "42");
  ScopedEnv page("IDLE_ARMORY_STORE_PAGE_URL", kit_test::kStorePage);
  store.SetInt("TutorialStep", 9);
  StartGame();
  ASSERT_TRUE(QuarnManager::Instance());
  ASSERT_TRUE(Until([] { return MoreGamesSpots::Find() && MoreGamesSpots::Find()->ready(); }));
  EXPECT_EQ(server.RequestsTo("/api/v2/campaigns/placements").at(0).Param("appId"), "42");
  MoreGamesSpots* spots = MoreGamesSpots::Find();
  ASSERT_TRUE(spots->nativeSpot && spots->fullscreenSpot);
  // Their media download and cache in the background.
  ASSERT_TRUE(Until([&] { return spots->fullscreenSpot->IsReady(); }));
  // The cards must all be ready before the panel is opened, because a request for cards waits
  // until they are.
  ASSERT_TRUE(Until([&] {
    return std::all_of(QuarnManager::Instance()->nativePlacements.begin(),
                       QuarnManager::Instance()->nativePlacements.end(), [](const auto& p) { return p->IsReady(); });
  }));
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / ".QuarnTemp"));
  Seconds(2.5);  // the top bar, with the settings button, shows 2 s after a start past the tutorial

  Tap("SettingsButton");
  Tap("Canvas/Panels/SettingsPanel/Window/MoreGamesButton");  // opened through the settings panel's entry
  EXPECT_TRUE(scene().Find("Canvas/Panels/MoreGamesPanel")->activeSelf());
  ASSERT_TRUE(Until([&] { return scene().Find("Canvas/Panels/MoreGamesPanel/Window/Card2")->activeSelf(); }));
  // Waiting first for the video panel to appear matters: the next wait, for it to be gone, would
  // otherwise succeed before the video had begun.
  ASSERT_TRUE(Until([] { return QuarnManager::Instance()->displayer->currentPanel.get() != nullptr; }));
  // The video plays to its end and its panel closes; the server has the impressions.
  ASSERT_TRUE(Until([] { return QuarnManager::Instance()->displayer->currentPanel.get() == nullptr; }));
  EXPECT_TRUE(log.Contains("Show fullscreen video more_games_fullscreen, ID 101"));
  // Three cards and one video make four impressions.
  ASSERT_TRUE(Until([&] { return server.CountTo("/api/v2/track/impression") == 4; }));

  Tap("Canvas/Panels/MoreGamesPanel/Window/Card0");
  ASSERT_EQ(opener.opened.size(), 1u);
  EXPECT_TRUE(opener.opened[0].starts_with("https://store.example.com/app?id=com.example."));
  ASSERT_TRUE(Until([&] { return server.CountTo("/api/v2/track/click") == 1; }));
}

TEST_F(CrossPromoInTheGame, MediaAddressesEndingInDotDotStayInsideTheKitsFolder) {
  ScopedEnv base("IDLE_ARMORY_PROMO_BASE_URL", server.Base());
  ScopedEnv apple("IDLE_ARMORY_PROMO_APPLE_APP_ID", "42");
  server.SetConfigReply(server.TraversalConfig());
  const std::filesystem::path above = dir.path().parent_path() / "x";
  // The parent folder is not the test's own, so a file named x may already be there; the last
  // check compares before and after.
  const bool wasAbove = std::filesystem::exists(above);
  StartGame();
  ASSERT_TRUE(Until([] { return MoreGamesSpots::Find() && MoreGamesSpots::Find()->ready(); }));
  ASSERT_TRUE(Until([&] { return MoreGamesSpots::Find()->nativeSpot->IsReady(); }));
  EXPECT_GE(server.CountTo("/api/x"), 1u) << "the climbing address was fetched and answered";
  size_t kept = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir.path())) {
    if (!e.is_regular_file()) continue;
    const std::filesystem::path relative = std::filesystem::relative(e.path(), dir.path());
    EXPECT_NE(relative.filename(), "x") << relative;
    // The first part of the relative path tells whether the file lies in the kit's folder.
    if (*relative.begin() == ".QuarnTemp") {
      EXPECT_EQ(relative.filename().string().size(), 64u) << "a hash of the address, no extension: " << relative;
      ++kept;
    }
  }
  // Without at least one kept file the checks in the loop would have proved nothing.
  EXPECT_GE(kept, 1u);
  EXPECT_EQ(std::filesystem::exists(above), wasAbove);
}

TEST_F(CrossPromoInTheGame, MoreGamesWhileACardCanNeverBeReadyLeavesNothingBehindTheGame) {
  ScopedEnv base("IDLE_ARMORY_PROMO_BASE_URL", server.Base());
  ScopedEnv apple("IDLE_ARMORY_PROMO_APPLE_APP_ID", "42");
  server.SetMedia("tankrush_icon.png", "", "image/png");  // the spot's first card never gets its icon
  store.SetInt("TutorialStep", 9);
  StartGame();
  ASSERT_TRUE(Until([] { return MoreGamesSpots::Find() && MoreGamesSpots::Find()->ready(); }));
  const QuarnPlacementList& cards = QuarnManager::Instance()->nativePlacements;
  ASSERT_EQ(cards.size(), 3u);
  // The other two cards becoming ready shows that downloads work and only the first card is stuck.
  ASSERT_TRUE(Until([&] { return cards[1]->IsReady() && cards[2]->IsReady(); }));
  Seconds(2.5);
  Tap("SettingsButton");
  Tap("Canvas/Panels/SettingsPanel/Window/MoreGamesButton");
  // A weak pointer lets the test watch the card without keeping it alive; the lock on the next
  // line lasts only for that expression.
  std::weak_ptr<QuarnPlacement> waiting = MoreGamesSpots::Find()->nativeSpot;
  ASSERT_FALSE(waiting.lock()->IsReady());
  ASSERT_EQ(QuarnManager::Instance()->pendingNatives.size(), 1u) << "the three cards wait for the first";

  session->Close();
  session.reset();
  // Must be read before the reset below, since an empty weak pointer always counts as expired.
  const bool released = waiting.expired();
  waiting.reset();  // a weak reference keeps the card's memory reachable, which would hide it
  EXPECT_TRUE(released) << "the waiting card and the request it waits for hold each other";
#if defined(__SANITIZE_ADDRESS__)
  // Returns nonzero when leaks are found and lets the process go on, so a leak fails this test
  // alone.
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "LeakSanitizer found memory nothing points to";
#endif
}

}  // namespace
