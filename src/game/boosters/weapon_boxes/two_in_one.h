/*
 * Declares the two halves of the tickets box: a spawner that times and drops it, and a manager
 * that answers its video and pays out. Both refer to the same tickets object, and the manager also
 * knows the spawner.
 */
#pragma once
// The tickets box: for a player holding no tickets it drops on a timer; its video pays 2 tickets.
#include <functional>

#include "engine/component.h"
#include "engine/coroutine.h"
#include "engine/object.h"
#include "engine/singleton_behaviour.h"
#include "engine/ui/ui.h"

namespace Tickets {
class Tickets;
}
namespace GameEvents {
class GameEvent;
}

namespace GameEvents::TwoInOne {

class TwoInOneBoxSpawner : public engine::Behaviour {
 public:
  static constexpr float kInitDelay = 3;
  static constexpr float kWait = 90;
  static constexpr float kRetrySeconds = 2;
  static constexpr float kLandDelay = 0.5f;
  static constexpr int kStartFromTier = 5;

  engine::Ref<GameEvent> weaponBoxPrefab;
  engine::Ref<engine::Text> debugText;
  engine::Ref<Tickets::Tickets> tickets;
  bool featureEnable = true;
  bool activated = false;
  float timer = 0;
  bool allowedDropBox = false;

  void Start() override;
  void Update() override;

  void StartTimer();
  // A coroutine, so a caller has to start it as one; a plain call does not carry it through its
  // waits.
  engine::Routine DropBox();
  bool IsTicketsBoxOnBoard() const;

 private:
  void Init();

  float retryIn_ = 0;
};

class TwoInOneManager : public engine::SingletonBehaviour<TwoInOneManager> {
 public:
  // The number is also written out in kMessage and in the box's description, so all three must
  // change together.
  static constexpr int kTickets = 2;
  static constexpr const char* kMessage = "+2 TICKETS FOR YOU! Nice!";

  // Filled in by BuildWeaponBoxes after the component is added, so code that runs during the
  // adding can't count on it.
  engine::Ref<Tickets::Tickets> tickets;
  engine::Ref<TwoInOneBoxSpawner> spawner;
  std::string rewardSprite = "ticket";
  std::function<void()> onVideoEffectClose;

  void Awake() override;

  void OnVideoWatched();
  void OnVideoEffectClosed();
  engine::Routine GiveTicketsCoroutine(float delay);
};

}  // namespace GameEvents::TwoInOne
