#pragma once
// Drops the rate box onto the board at a few tier milestones, when a cell is free.
#include "engine/component.h"

class RateMeBoxSpawner : public engine::Behaviour {
 public:
  static constexpr float kAllowDelay = 30;
  static constexpr float kConnectionCooldown = 5;
  static constexpr float kRetryDelay = 6;

  engine::Ref<engine::GameObject> rateMeBoxPrefab;
  bool spawnBoxIfFreeCellAvailable = false;
  bool canCheckConnection = true;

  // The milestones: tier index 5, 12, 18, 24, 30, 40 or 55, before any gold prestige, under 40 X-coins.
  static bool IsMilestone(int32_t tier, double xCoins);

  void Update() override;
  void AllowToSpawnWithDelay();
  void AllowToSpawn() { spawnBoxIfFreeCellAvailable = true; }
  void Spawn();
  void ResetCanCheckConnectionFlag() { canCheckConnection = true; }
};
