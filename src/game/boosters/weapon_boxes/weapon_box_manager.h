#pragma once
// The normal weapon delivery: 18 weapons of the better-boxes tier, started by a weapon-box video,
// the free first box, the weapon-box ticket booster or tickets spent on the box panel.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/singleton_behaviour.h"
#include "game/boosters/weapon_boxes/weapon_delivery.h"

namespace GameEvents::WeaponBox {

class WeaponBoxManager : public engine::SingletonBehaviour<WeaponBoxManager> {
 public:
  static constexpr float kFirstWeaponDelay = 1;

  int32_t WeaponsToSpawn = 18;
  std::string rewardSprite = "box_weapons";
  std::function<void()> onVideoEffectClose;

  void Awake() override;

  void OnVideoWatched() { OnVideoWatched(false); }
  void OnVideoWatched(bool forFree);
  void ShowEffect();
  void OnVideoEffectClosed();
  void IncreaseSpawnedWeaponCounterFromDoubleBox() { delivery_.CountExtraWeapon(); }
  void StopSpawning();

  // "+18 NEW WEAPONS DROPPING NOW. cool!"
  std::string Message() const;
  // The tier the delivery drops: the better-boxes level, within the catalogue.
  static int32_t DeliveryTier();
  const WeaponDelivery& delivery() const { return delivery_; }
  int32_t spawnedWeaponCounter() const { return delivery_.spawnedWeaponCounter; }

 private:
  void BindCloseCallback();

  WeaponDelivery delivery_;
};

}  // namespace GameEvents::WeaponBox
