#pragma once
// Drops the sharing box once the player reaches tier index 7, when the network answers and a cell
// is free.
#include <functional>
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/coroutine.h"

class SharingBoxSpawner : public engine::Behaviour {
 public:
  static constexpr float kAllowDelay = 8;
  static constexpr float kConnectionCooldown = 5;
  static constexpr float kRetryDelay = 6;

  engine::Ref<engine::GameObject> sharingBoxPrefab;
  bool spawnBoxIfFreeCellAvailable = false;
  bool canCheckConnection = true;
  bool featureEnabled = true;
  std::string connectivityProbe;  // from the settings
  float boxScale = 0.35f;

  // Tier index 7 before any gold prestige.
  static bool IsMilestone(int32_t tier);

  void Awake() override;
  void Update() override;
  void AllowToSpawnWithDelay();
  void AllowToSpawn();
  void Spawn();
  // Asks the probe address; `callback` gets true when the request came back without an error.
  void CheckInternetConnection(std::function<void(bool)> callback);
  void ResetCanCheckConnectionFlag() { canCheckConnection = true; }

 private:
  engine::Routine Probe(std::function<void(bool)> callback);
  void DropBox();
};
