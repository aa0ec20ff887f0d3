#pragma once
// The coins box's reward: 120 times what the board produced at its last ticks, flown to the counter.
#include <string>

#include "engine/component.h"
#include "engine/ui/ui.h"

class RewardEffect;

namespace GameEvents {

class CoinsBoxManager : public engine::Behaviour {
 public:
  static constexpr double kTicksPaid = 120;
  static constexpr float kRetrySeconds = 0.5f;

  double rewardValue = 0;
  std::string rewardSprite = "coin";
  engine::Ref<engine::Text> coinsRewardEffectText;
  engine::Ref<RewardEffect> coinsRewardEffect;

  void Awake() override;

  void OnVideoWatched();
  void OnVideoEffectClosed();
  // Flies one reward to the coin counter, as soon as the effect takes a flight.
  void PayReward(double reward);
};

}  // namespace GameEvents
