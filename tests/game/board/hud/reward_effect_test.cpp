/*
 * Checks the effect that flies a reward to its counter and pays it when the count-up ends. The
 * fixture builds a separate effect on the overlay and sets known amounts of coins and gems, so
 * that each payment shows as a difference. The tests step game time to points between the flight,
 * the count-up and the payment.
 */
#include "engine/scene.h"
#include "engine/time.h"
#include "game/board/grid/game_anims.h"
#include "game/board/hud/reward_effect_view.h"
#include "game/board/hud/ui_manager.h"
#include "game/board/state/game_manager.h"
#include "support/game_fixture.h"

namespace {

class RewardEffectTest : public GameFixture {
 protected:
  void SetUp() override {
    StartPastTutorial();
    Frames(1);
    engine::GameObject* overlay = scene().Find("Canvas/Overlay");
    effect = BuildRewardEffect(overlay, "TestRewardEffect", "coin", UIManager::Instance()->TotalCoinsGO.get(),
                               {360, 640}, {175, 1220});
    game().TotalCoins = 1000;
    game().TotalGems = 10;
  }
  GameManager& game() { return *GameManager::Instance(); }
  RewardEffect* effect = nullptr;
};

TEST_F(RewardEffectTest, CoinsArePaidOnlyWhenTheCountUpEnds) {
  effect->PlayRewardEffect(500);
  EXPECT_FALSE(effect->canPlay);
  // The checks fall at 1.3 s, 2.3 s and 2.8 s after the start, and only the last one finds the
  // coins paid.
  Seconds(1.3);
  EXPECT_EQ(game().TotalCoins, 1000) << "still flying";
  Seconds(1);
  EXPECT_EQ(game().TotalCoins, 1000) << "still counting up";
  Seconds(0.5);
  EXPECT_EQ(game().TotalCoins, 1500);
  EXPECT_EQ(UIManager::Instance()->TotalCoinsText->text, "1.50 K");
}

TEST_F(RewardEffectTest, TheFlightIsACopyThatGoesAway) {
  effect->PlayRewardEffect(5);
  engine::GameObject* root = effect->gameObject()->parent();
  EXPECT_EQ(root->childCount(), 5) << "effect, icon, two points and the flying copy";
  EXPECT_FALSE(effect->rewardCoinGO->activeSelf());
  Seconds(3);
  Frames(1);
  EXPECT_EQ(root->childCount(), 4);
}

TEST_F(RewardEffectTest, XCoinsCountUpFasterAndPayGems) {
  effect->PlayRewardEffectXCoins(7);
  // Unpaid at 1.4 s and paid at 2.1 s, a moment when the coin effect is still counting up.
  Seconds(1.4);
  EXPECT_EQ(game().TotalGems, 10);
  Seconds(0.7);
  EXPECT_EQ(game().TotalGems, 17);
}

TEST_F(RewardEffectTest, ASecondRequestWithinThreeSecondsIsIgnored) {
  effect->PlayRewardEffect(100);
  Seconds(1);
  effect->PlayRewardEffectXCoins(50);
  // 1 + 1.9 = 2.9 s after the first request the effect is still blocked; 0.2 s later it is free
  // again. The ignored request is dropped, not queued: the coins end at 1000 + 100 + 200 and the
  // gems stay at 10.
  Seconds(1.9);
  EXPECT_FALSE(effect->canPlay);
  Seconds(0.2);
  EXPECT_TRUE(effect->canPlay);
  effect->PlayRewardEffect(200);
  Seconds(4);
  EXPECT_EQ(game().TotalCoins, 1300);
  EXPECT_EQ(game().TotalGems, 10);
}

TEST_F(RewardEffectTest, TheCountUpEndsWhenTimeStands) {
  engine::Time::SetTimeScale(0);
  // The new scale shows in deltaTime after a frame has run.
  Frames(1);
  ASSERT_EQ(engine::Time::deltaTime(), 0);
  bool done = false;
  engine::Text* label = UIManager::Instance()->TotalCoinsText.get();
  GameAnims::lerpTextLabel(
      label, 0, 2000, true, [&] { done = true; }, 1);
  Seconds(5);
  EXPECT_FALSE(done) << "game time stands still";
  // The scale is global, so it has to be back at 1 before the test ends.
  engine::Time::SetTimeScale(1);
  Seconds(1.2);
  EXPECT_TRUE(done);
  EXPECT_EQ(label->text, "2.00 K");
}

TEST(GameAnimsTest, LerpIsLinear) {
  EXPECT_EQ(GameAnims::lerp(10, 20, 0.25), 12.5);
  EXPECT_EQ(GameAnims::lerp(10, 20, 1), 20);
}

}  // namespace
