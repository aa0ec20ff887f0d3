#pragma once
// A reward icon that flies to a counter, pulses it, counts its text up and only then pays the
// amount. One flight at a time: a request within 3 s of the last one is ignored, unpaid.
#include <cstdint>

#include "engine/component.h"
#include "engine/game_object.h"

class RewardEffect : public engine::Behaviour {
 public:
  static constexpr float kGuardSeconds = 3;
  static constexpr float kFlightSeconds = 1;
  static constexpr float kCoinsCountUpEnd = 1;
  static constexpr float kGemsCountUpEnd = 0.5f;
  static constexpr int kIconSiblingIndex = 30;

  engine::Ref<engine::GameObject> rewardCoinGO;
  engine::Ref<engine::GameObject> totalCoinsParent;
  engine::Ref<engine::GameObject> startPos;
  engine::Ref<engine::GameObject> endPos;
  double rewardAmount = 0;
  bool canPlay = true;

  void PlayRewardEffect(double reward);
  void PlayRewardEffectXCoins(int32_t reward);
  void SetStartPositionAndDisplayCoinWithDelay(float delay);
  void SetStartPositionAndDisplayCoin();

 private:
  // Steps shared by coins and X-coins.
  void Fly(double reward, void (RewardEffect::*onArrived)());
  void CountUpCoins();
  void CountUpGems();
};
