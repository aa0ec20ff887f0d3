#pragma once
// A closed box holding a coin reward; the reward shows under it once picked.
#include <any>

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/object.h"
#include "game/boosters/pick_a_box/i_box.h"

namespace PickABoxMinigame {

class Box : public engine::Behaviour, public IBox {
 public:
  static constexpr float kBounceDelay = 0.5f;

  engine::Ref<engine::GameObject> reward;  // a coin picture with a child text
  engine::Ref<engine::Animator> animator;
  double coinsReward = 0;

  void SetReward(std::any value) override;
  void OnGameStart() override;
  void OnPick() override;
  engine::GameObject* GetRewardGO() const override { return reward.get(); }
  engine::GameObject* GetBoxGO() const override { return gameObject(); }
  std::any GetRewardValue() const override { return coinsReward; }
  void BounceWithDelay();
};

}  // namespace PickABoxMinigame
