#pragma once
// Drops a weapon box on a timer: the first box a player ever sees is free, later ones cost a video.
#include "engine/object.h"
#include "engine/singleton_behaviour.h"

namespace GameEvents {
class GameEvent;
}  // namespace GameEvents

namespace GameEvents::WeaponBox {

class WeaponsBoxSpawner : public engine::SingletonBehaviour<WeaponsBoxSpawner> {
 public:
  static constexpr const char* kUsedBeforeKey = "WeaponBoxUsedBefore";
  // Whether the player ever took a weapon delivery.
  static bool UsedBefore();
  static constexpr float kInitDelay = 3;
  static constexpr float kRetrySeconds = 2;
  static constexpr int kStartFromTier = 2;

  float FirstDropTime = 30;
  float Frequency = 60;
  engine::Ref<GameEvent> freeWeaponsBoxPrefab, videoWeaponsBoxPrefab;
  float timer = 0;
  bool timerStarted = false;
  bool boxDroppedBefore = false;

  void Start() override;
  void Update() override;

  void StartTimer();
  void FirstDrop();
  void TryToDrop();
  bool IsSpawnedWeaponBoxExist() const;
  // Drops a copy of the template on a free, really empty cell; false when there is none.
  bool Drop(const GameEvent& box);

 private:
  void Init();
};

}  // namespace GameEvents::WeaponBox
