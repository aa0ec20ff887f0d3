#pragma once
// One box of the pick-a-box game. The reward travels boxed: a double for coins.
#include <any>

#include "engine/game_object.h"

namespace PickABoxMinigame {

class IBox {
 public:
  virtual ~IBox() = default;
  virtual void SetReward(std::any reward) = 0;
  virtual void OnGameStart() = 0;
  virtual void OnPick() = 0;
  virtual engine::GameObject* GetRewardGO() const = 0;
  virtual engine::GameObject* GetBoxGO() const = 0;
  virtual std::any GetRewardValue() const = 0;
};

}  // namespace PickABoxMinigame
