#pragma once
// Which variant of the game runs: the regular one or the simplified one with its own scene.
// Every feature that differs reads Enabled at the moment it acts.
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/wiring_check.h"

namespace Tickets {
class ExtendBonusForVideo;
}

namespace Configuration {

class SimpleVersion : public engine::Behaviour {
 public:
  static constexpr const char* kStoredKey = "SimpleVersion";
  // Whether an earlier start switched this player to the simplified version for good.
  static bool Stored();

  static SimpleVersion* Instance() { return engine::wiring::Expect<SimpleVersion>(instance_); }
  static SimpleVersion* Existing() { return instance_.get(); }
  // False while no switch exists.
  static bool IsEnabled() { return Existing() != nullptr && Existing()->Enabled; }

  bool Enabled = true;

  // The simplified interface, hidden until Activate.
  engine::Ref<engine::GameObject> level, topCoins, coinsBoostX2, collection, upgrade, upgradeDetails, settings, speed,
      speedDetails, profit, profitDetails;
  engine::Ref<engine::GameObject> top;
  engine::Ref<Tickets::ExtendBonusForVideo> extendBonusForVideo;
  static constexpr float kExtendOfferOffDelay = 3;

  void OnAttached() override;

  // Shows the simplified interface.
  void Activate();
  void ShowTop();

 private:
  static inline engine::Ref<SimpleVersion> instance_;
};

}  // namespace Configuration
