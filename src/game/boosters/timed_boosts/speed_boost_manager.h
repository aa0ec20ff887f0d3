#pragma once
// The speed box's reward: the whole game runs at double speed for a while.
#include <cstdint>
#include <string>

#include "engine/component.h"

namespace GameEvents::SpeedBoost {

class SpeedBoostManager : public engine::Behaviour {
 public:
  static constexpr float kTimeScale = 2;

  int32_t speedBoostDuration = 120;  // game seconds
  std::string rewardSprite = "icon_speed";

  void Awake() override;

  void OnVideoWatched();
  void OnVideoEffectClosed();
  // A second boost while one runs extends it: only the later stop ends it.
  void StartSpeedBoost();
  void StopSpeedBoost();
  bool Running() const { return IsInvoking("StopSpeedBoost"); }
};

}  // namespace GameEvents::SpeedBoost
