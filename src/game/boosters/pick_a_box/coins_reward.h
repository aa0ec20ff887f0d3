#pragma once
// Coin rewards for the pick-a-box game: 40, 50, 60 ... seconds of production in shuffled boxes;
// the first pick counts, a video triples it, closing pays it through the coin flight.
#include <vector>

#include "engine/coroutine.h"
#include "engine/object.h"
#include "engine/singleton_behaviour.h"
#include "engine/ui/ui.h"
#include "game/boosters/pick_a_box/i_reward.h"

class RewardEffect;

namespace PickABoxMinigame {

class CoinsReward : public engine::Behaviour, public IReward {
 public:
  static constexpr double kFirstRewardSeconds = 40;
  static constexpr double kRewardStepSeconds = 10;
  static constexpr float kRevealDelay = 0.5f;

  engine::Ref<engine::Text> _watchAdText, rewardAmountText;
  engine::Ref<engine::GameObject> _watchBtnGo, _closeBtnGo, rewardCoinGO, panel;
  std::string glowCoinsSpr = "coin_glow", defaultCoinsSpr = "coin";
  engine::Ref<RewardEffect> rewardEffect;
  std::vector<IBox*> boxesLst;
  double currReward = 0;

  void SetRewardsToBoxes(std::vector<IBox*>& boxesList) override;
  void NullifySettings() override;
  void GiveRewardToUser(IBox* box) override;
  void OnClick_Watch() override;
  void OnVideoWatched() override;
  void OnClick_Close();

 private:
  engine::Routine RevealRoutine(IBox* picked);
  bool picked_ = false;
  bool tripled_ = false;
  bool paid_ = false;
};

}  // namespace PickABoxMinigame
