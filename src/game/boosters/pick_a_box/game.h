#pragma once
// The pick-a-box game: every showing of its object deals the rewards to the boxes among its
// children and starts a new round.
#include <vector>

#include "engine/component.h"
#include "game/boosters/pick_a_box/i_box.h"
#include "game/boosters/pick_a_box/i_reward.h"

namespace PickABoxMinigame {

class Game : public engine::Behaviour {
 public:
  std::vector<IBox*> boxesLst;
  IReward* reward = nullptr;

  void OnEnable() override;
  void SetBoxesList();
  void SetRewardsToBoxes();
  void NullifySettings();
  void StartTheGame();
};

}  // namespace PickABoxMinigame
