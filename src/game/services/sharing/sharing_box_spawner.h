#pragma once
// Drops the sharing box once the player reaches tier index 7, when the network answers and a cell
// is free.
#include <functional>
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/coroutine.h"
#include "engine/failure_run.h"

class SharingBoxSpawner : public engine::Behaviour {
 public:
  static constexpr float kAllowDelay = 8;
  static constexpr float kConnectionCooldown = 5;
  static constexpr float kRetryDelay = 6;

  engine::Ref<engine::GameObject> sharingBoxPrefab;
  bool spawnBoxIfFreeCellAvailable = false;
  bool canCheckConnection = true;
  bool featureEnabled = true;
  std::string connectivityProbe;  // from the settings; empty: there is no network to find
  float boxScale = 0.35f;

  // Tier index 7 before any gold prestige.
  static bool IsMilestone(int32_t tier);

  void Update() override;
  void AllowToSpawnWithDelay();
  void AllowToSpawn();
  void Spawn();
  // Asks the probe address; `callback` gets true when the request came back without an error.
  void CheckInternetConnection(std::function<void(bool)> callback);
  void ResetCanCheckConnectionFlag() { canCheckConnection = true; }
  // Probes in a row that found no network.
  size_t failedProbes() const { return noConnection_.count(); }

 private:
  engine::Routine Probe(std::function<void(bool)> callback);
  void DropBox();

  bool probing_ = false;
  engine::FailureRun noConnection_;
};
