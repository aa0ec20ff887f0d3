#pragma once
// The flying item's video pays a quarter of the next weapon-level upgrade, through the after-video
// message and the coins' flight to the counter.
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/ui/ui.h"

class RewardEffect;

namespace Features::FlyingItem {

class Timer;

class Reward : public engine::Behaviour {
 public:
  static constexpr double kShareOfUpgrade = 0.25;

  std::string rewardSprite = "coin";
  engine::Ref<engine::Text> coinsRewardEffectText;
  engine::Ref<RewardEffect> coinsRewardEffect;
  engine::Ref<engine::GameObject> flyingItem;
  engine::Ref<Timer> timer;
  double rewardValue = 0;

  void Start() override;
  void OnVideoWatched();
  void OnVideoEffectClosed();
};

}  // namespace Features::FlyingItem
