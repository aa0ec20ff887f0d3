#pragma once
// A stream of weapons dropped one by one onto free cells, pausing while the board is full. A second
// delivery started while one runs adds its weapons to those still due.
#include <cstdint>
#include <functional>

#include "engine/component.h"
#include "engine/coroutine.h"

namespace GameEvents::WeaponBox {

class WeaponDelivery {
 public:
  static constexpr float kFullBoardRetry = 1;
  static constexpr float kLandSeconds = 0.3f;
  static constexpr float kBetweenWeapons = 0.1f;
  static constexpr float kSpawnDelay = 0.25f;

  int32_t spawnedWeaponCounter = 0;

  // Adds `count` weapons; starts the stream on `host` after `delay` when none runs.
  void Add(engine::Behaviour& host, int32_t count, float delay, std::function<int32_t()> tier);
  void CountExtraWeapon() { ++spawnedWeaponCounter; }
  // Ends the stream at its next step.
  void Stop() { spawnedWeaponCounter = target_; }
  bool Running() const { return running_; }
  int32_t due() const { return target_ - spawnedWeaponCounter; }

 private:
  engine::Routine Deliver(float delay);

  int32_t target_ = 0;
  bool running_ = false;
  std::function<int32_t()> tier_;
};

}  // namespace GameEvents::WeaponBox
