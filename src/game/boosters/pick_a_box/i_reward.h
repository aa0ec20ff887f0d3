#pragma once
// How the pick-a-box game rewards: which box holds what, and what a pick pays.
#include <vector>

#include "engine/game_object.h"

namespace PickABoxMinigame {

class IBox;

class IReward {
 public:
  virtual ~IReward() = default;
  virtual void SetRewardsToBoxes(std::vector<IBox*>& boxesList) = 0;
  virtual void NullifySettings() = 0;
  virtual void GiveRewardToUser(IBox* box) = 0;
  virtual void OnClick_Watch() = 0;
  virtual void OnVideoWatched() = 0;
};

// The reward policy among an object's components, or nullptr.
IReward* FindReward(const engine::GameObject* o);

}  // namespace PickABoxMinigame
