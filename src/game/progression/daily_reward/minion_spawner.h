#pragma once
// Drops the crate of a daily claim as soon as a cell is free. A claim waiting for a cell is
// stored, so a full board or a quit before the drop never loses it.
#include <cstdint>

#include "engine/component.h"

namespace DailyReward {

class MinionSpawner : public engine::Behaviour {
 public:
  static constexpr const char* kPendingCrateKey = "DailyRewardPendingCrate";

  static constexpr float kResumeDelay = 3;

  bool allowToSpawn = false;
  int32_t minionIndex = 0;

  void Start() override;
  void Update() override;
  void AllowToSpawn(int32_t index);
  void Spawn();

 private:
  void ResumePendingCrate();
};

}  // namespace DailyReward
