#include "game/devtools/events_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/monetisation/max_manager.h"
#include "platform/analytics/recording_analytics_service.h"
#include "support/board_fixture.h"

namespace {

class EventsPlayerTest : public BoardFixture {
 protected:
  void SetUp() override { platform::AnalyticsService::Use(&analytics); }
  // The board goes first, while the recorder is still installed, and the global pointer is cleared
  // before the recorder member is destroyed.
  void TearDown() override {
    BoardFixture::TearDown();
    platform::AnalyticsService::Use(nullptr);
  }
  int Reported(const std::string& name) const {
    return static_cast<int>(
        std::count_if(analytics.events.begin(), analytics.events.end(), [&](const auto& e) { return e.name == name; }));
  }
  platform::RecordingAnalyticsService analytics;
};

TEST_F(EventsPlayerTest, BreaksThePinataCatchesStormCoinsTapsTheFlyingItemAndClaimsFreeCoins) {
  store.SetInt("KeeperSaveExist", 1);
  store.SetInt("LastUnlockedMinion", 8);
  store.SetInt(MaxManager::kFirstStartKey, 1);
  GameOptions options = DefaultOptions();
  options.autoplay = true;
  StartBoard(options);
  // What the bot earns, frame by frame: the long-game bot spends X-coins on upgrades and prestige
  // meanwhile, so the balance alone would say little.
  double earned = 0;
  double last = gm().TotalGems;
  // Long enough for the first pinata even when the long-game bot's prestige restarts the interval.
  for (int frame = 0; frame < 420 * 40; ++frame) {
    Frames(1);
    earned += std::max(0.0, gm().TotalGems - last);
    last = gm().TotalGems;
  }
  EXPECT_EQ(store.GetInt("UserGotFreeCoinsAtLeastOnce", 0), 1);
  EXPECT_GE(Reported("Video_FlyingItem"), 1);
  EXPECT_EQ(Reported("PinataOpen1"), 1);
  EXPECT_GE(store.GetInt("PassedStormsCount", 0), 1) << "the reward taken, doubled or not";
  EXPECT_GT(earned, 10) << "the pinata's X-coins and some storm coins";
}

}  // namespace
