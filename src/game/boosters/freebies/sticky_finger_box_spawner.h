#pragma once
// Drops the sticky-finger box, which offers the golden finger, on a free cell. A drop is allowed
// each time the player reaches a new tier past tier index 7 (the sharing box has tier 7's
// milestone), unless a finger runs or a box waits.
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"

class Cell;

namespace StickyFinger {

class BoxSpawner : public engine::Behaviour {
 public:
  static constexpr int32_t kAboveTier = 7;
  static constexpr float kDropSeconds = 0.5f;

  engine::Ref<engine::GameObject> BoxPrefab;
  bool _spawnBoxIfFreeCellAvailable = false;
  engine::Ref<Cell> _cell;

  void Start() override;
  void Update() override;

  void AllowToSpawn() { _spawnBoxIfFreeCellAvailable = true; }
  void Spawn();

 private:
  void WatchNewTiers();
  bool BoxOnBoard() const;
  int32_t lastSeenTier_ = -1;
};

}  // namespace StickyFinger
