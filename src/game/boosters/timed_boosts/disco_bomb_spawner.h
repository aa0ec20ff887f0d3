#pragma once
// Drops the disco box onto a free cell once Frequency game seconds have passed since the last disco
// effect ended or the last disco box left the board; a due drop tries again every 2 s until a cell,
// a video and no other disco box are there.
#include "engine/component.h"
#include "engine/object.h"

namespace GameEvents {
class GameEvent;
}

namespace GameEvents::DiscoBomb {

class DiscoBombSpawner : public engine::Behaviour {
 public:
  static constexpr float kInitDelay = 4;
  static constexpr float kRetrySeconds = 2;
  // Below this tier, with no gun parts and no tanks, the first disco box waits for the tier.
  static constexpr int kStartFromTier = 3;

  bool Enabled = true;
  float Frequency = 45;
  engine::Ref<GameEvent> boxPrefab;
  float timer = 0;
  bool timerStarted = false;

  void Start() override;
  void Update() override;

  void StartTimer();
  void TryToDrop();
  bool IsSpawnedBoxExist() const;
  // False when no free, really empty cell was found; the tries go on.
  bool Drop();

 private:
  void Init();
};

}  // namespace GameEvents::DiscoBomb
