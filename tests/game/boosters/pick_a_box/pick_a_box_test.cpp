/*
 * Plays the pick-a-box game on a running board: opening it from its button, picking, tripling the
 * reward by video, closing, and the pause before the next round. SetUp fixes production at 10
 * coins a second, so a box worth 40 s holds 400 coins. Boxes are found by what they hold and not
 * by place, and the reward passes from the picked box to the CoinsReward, which pays it out on
 * closing. The last test leaves the scene out and hands fake boxes to the same distribution code.
 */
#include <algorithm>
#include <any>
#include <vector>

#include "game/boosters/pick_a_box/box.h"
#include "game/boosters/pick_a_box/coins_reward.h"
#include "game/boosters/pick_a_box/game.h"
#include "game/boosters/pick_a_box/pick_a_box_opener.h"
#include "support/board_fixture.h"

namespace {

using PickABoxMinigame::Box;
using PickABoxMinigame::CoinsReward;

class PickABoxTest : public BoardFixture {
 protected:
  void SetUp() override {
    store.SetString("TotalCoins", "100");
    store.SetInt("KeeperSaveExist", 1);
    store.SetInt("LastUnlockedMinion", 5);
    StartBoard();
    clicker().StopTimer();
    // Set after the start and before the game opens, since the rewards are multiples of this
    // value.
    gm().CoinsSec = 10;
  }
  engine::GameObject* game() { return scene().Find("Canvas/Panels/PickABoxPanel/Window/Game"); }
  CoinsReward& reward() { return *game()->GetComponent<CoinsReward>(); }
  // Goes through the direct children of the game object and skips those without a Box, such as
  // other parts of the window.
  std::vector<Box*> boxes() {
    std::vector<Box*> out;
    for (int i = 0; i < game()->childCount(); ++i)
      if (auto* b = game()->GetChild(i)->GetComponent<Box>()) out.push_back(b);
    return out;
  }
  // Returns null when no box holds the amount, and the tests use the result unchecked, so ask only
  // for amounts that the game has dealt out.
  Box* BoxHolding(double coins) {
    for (Box* b : boxes())
      if (b->coinsReward == coins) return b;
    return nullptr;
  }
  void OpenGame() {
    engine::GameObject* button = scene().Find("Canvas/Hud/FeatureButtons/PickABoxButton");
    // The button is hidden during the cooldown or before its first frame, which is why tests run a
    // frame or wait before calling this.
    ASSERT_TRUE(button->activeInHierarchy());
    events().Tap(engine::CenterOf(button));
    Seconds(0.6);
  }
  void Tap(engine::GameObject* o) {
    events().Tap(engine::CenterOf(o));
    Frames(1);
  }
};

TEST_F(PickABoxTest, ThreeBoxesHoldFortyFiftyAndSixtySecondsAndTheTripledPickPaysOnClose) {
  Frames(1);
  OpenGame();
  std::vector<double> rewards;
  for (Box* b : boxes()) rewards.push_back(b->coinsReward);
  // Sorted because it is not fixed which box gets which reward.
  std::sort(rewards.begin(), rewards.end());
  EXPECT_EQ(rewards, (std::vector<double>{400, 500, 600}));
  Tap(BoxHolding(500)->gameObject());
  Seconds(0.6);
  EXPECT_DOUBLE_EQ(reward().currReward, 500);
  EXPECT_EQ(reward()._watchAdText->text, "WOULD YOU LIKE TO TRIPLE?");
  Tap(reward()._watchBtnGo.get());
  Seconds(0.5);
  EXPECT_DOUBLE_EQ(reward().currReward, 1500);
  EXPECT_EQ(reward()._watchAdText->text, "HERE ARE YOUR COINS!");
  const double before = gm().TotalCoins;
  Tap(reward()._closeBtnGo.get());
  // A second close right after the tap must not start another payment.
  reward().OnClick_Close();
  Seconds(3);
  // Three seconds at 10 coins bring 30 by themselves. The allowed range is 1499 to 1621, which
  // leaves room for that income and lies far from the 3000 of a double payment.
  EXPECT_NEAR(gm().TotalCoins - before, 1500 + 3 * gm().CoinsSec * 2, 3 * gm().CoinsSec * 2 + 1)
      << "the flight pays the tripled reward once";
  EXPECT_GE(gm().TotalCoins - before, 1500);
  EXPECT_LT(gm().TotalCoins - before, 3000);
}

TEST_F(PickABoxTest, OnlyTheFirstPickCounts) {
  Frames(1);
  OpenGame();
  Box* first = BoxHolding(400);
  Box* second = BoxHolding(600);
  Tap(first->gameObject());
  // Calls the reward directly, past the tap handling, so the guard against a second pick has to
  // sit in the reward itself.
  reward().GiveRewardToUser(second);
  Seconds(0.6);
  EXPECT_DOUBLE_EQ(reward().currReward, 400);
}

TEST_F(PickABoxTest, ANewShowingStartsCleanAndTheButtonWaitsTenMinutes) {
  Frames(1);
  OpenGame();
  Tap(BoxHolding(600)->gameObject());
  Seconds(0.6);
  reward().OnClick_Close();
  Frames(1);
  auto* opener = scene().Find("Managers/PickABoxOpener")->GetComponent<PickABoxMinigame::PickABoxOpener>();
  EXPECT_FALSE(opener->Ready());
  Seconds(PickABoxMinigame::PickABoxOpener::kCooldownSeconds + 1);
  ASSERT_TRUE(opener->Ready());
  OpenGame();
  EXPECT_DOUBLE_EQ(reward().currReward, 0);
  EXPECT_FALSE(reward()._watchBtnGo->activeSelf());
  EXPECT_FALSE(reward()._closeBtnGo->activeSelf());
  // No frame runs between this reading and the comparison, so production cannot blur it and the
  // totals must be exactly equal.
  const double before = gm().TotalCoins;
  // Video and close are called before a box is picked: tripling must work on zero and not on the
  // 600 of the last round.
  reward().OnVideoWatched();
  reward().OnClick_Close();
  EXPECT_DOUBLE_EQ(reward().currReward, 0);
  EXPECT_DOUBLE_EQ(gm().TotalCoins, before) << "nothing of the last round pays again";
}

// Five boxes get 40 to 80 seconds of production, in steps of ten.
class FakeBox : public PickABoxMinigame::IBox {
 public:
  double value = 0;
  // The cast throws if the reward is anything but a double, so the type passed on is checked along
  // with the number.
  void SetReward(std::any reward) override { value = std::any_cast<double>(reward); }
  void OnGameStart() override {}
  void OnPick() override {}
  engine::GameObject* GetRewardGO() const override { return nullptr; }
  engine::GameObject* GetBoxGO() const override { return nullptr; }
  std::any GetRewardValue() const override { return value; }
};

TEST_F(PickABoxTest, FiveBoxesOfferFortyToEightySeconds) {
  // Created at full size, so the pointers collected below stay valid.
  std::vector<FakeBox> five(5);
  std::vector<PickABoxMinigame::IBox*> list;
  for (FakeBox& b : five) list.push_back(&b);
  reward().SetRewardsToBoxes(list);
  std::vector<double> values;
  for (const FakeBox& b : five) values.push_back(b.value);
  std::sort(values.begin(), values.end());
  EXPECT_EQ(values, (std::vector<double>{400, 500, 600, 700, 800}));
}

}  // namespace
