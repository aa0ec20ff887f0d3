#pragma once
// Drops the magnet, coins and speed boxes onto a free cell every 90 to 120 real seconds; in the
// simplified version it offers a round booster instead, the first three in a stored order.
#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "game/boosters/event_boxes/event_type.h"

namespace Tickets {
class MagnetMerge;
}
namespace RoundBooster {
class RoundBoosterHandler;
}

namespace GameEvents {

class BoxesSpawner : public engine::Behaviour {
 public:
  static constexpr const char* kRoundBoosterNumberKey = "RoundBoosterNumber";
  static constexpr float kInitDelay = 3;
  static constexpr float kSimpleVersionInitDelay = 6;
  static constexpr float kRetrySeconds = 2;
  static constexpr float kRoundBoosterVideoWait = 10;
  // Tiers past this start the timer at start-up.
  static constexpr int32_t kStartFromTier = 2;

  float SpawnBoxMinSec = 90;
  float SpawnBoxMaxSec = 120;
  float SimpleVersionRoundBoostersFrequency = 40;
  int32_t SimpleVersionRoundBoostersDuration = 45;
  bool SpeedRoundBoosterEnable = true, CoinsRoundBoosterEnable = true, MagnetRoundBoosterEnable = true;
  engine::Ref<GameEvent> magnetBox, coinsBox, speedBoostBox;
  std::vector<engine::Ref<GameEvent>> boxPrefabs;
  engine::Ref<Tickets::MagnetMerge> magnetMerge;
  engine::Ref<RoundBooster::RoundBoosterHandler> roundBoosterHandler;
  std::vector<engine::Ref<GameEvent>> availableBoxesList;
  bool activated = false;
  float timer = 0;
  bool allowDropBox = false;

  void Start() override;
  void Update() override;

  void StartTimer();
  void AddBox(EventType kind);
  void RemoveBox(EventType kind);
  bool Contains(EventType kind) const;
  void SpawnBox();
  GameEvent* GetBox(EventType kind) const;
  GameEvent* GetRoundBoosterFromSequence();
  void IncreaseRoundBoosterNumber(int number);
  void ShowRoundBooster(const GameEvent& box);
  // Drops a copy of the template on a free, really empty cell; false when there is none.
  bool DoSpawn(const GameEvent& box);
  void SetBoxPosition(engine::GameObject* box) const;
  void OnUpgradesPrestige();

 private:
  void Init();
  void SimpleVersionInit();
  bool MagnetAllowed() const;
  // A due drop that found no candidate or no cell tries again a little later.
  void RetryLater();

  float retryIn_ = 0;
};

}  // namespace GameEvents
