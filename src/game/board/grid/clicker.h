#pragma once
// The drop timer: whenever its bar fills, a weapon of the crate tier lands on a random free cell.
#include <string>

#include "engine/object.h"
#include "engine/singleton_behaviour.h"
#include "engine/ui/ui.h"

class Clicker : public engine::SingletonBehaviour<Clicker> {
 public:
  static constexpr float kInterval = 8;

  engine::Ref<engine::Image> SliderImg;
  std::string orangeSliderSpr = "button_orange";
  std::string greenSliderSpr = "button_green";
  engine::Ref<engine::GameObject> x2Text;
  engine::Ref<engine::GameObject> FusionPrefab;

  bool isActivated = false;
  float currTimer = kInterval;
  float destinationSeconds = kInterval;
  bool fasterTicketActivated = false;

  void Start() override;
  void Update() override;

  void StartTimer();
  void StopTimer() { isActivated = false; }
  void DecreaseTimer(int fasterBoxesLevel);
  void OnFasterWeaponDropTicketActivate();
  void OnFasterWeaponDropTicketEffectEnds();
  void ResetTimerAfterPrestige();
  void DropWeaponFasterFromBot() { destinationSeconds = 2; }

 private:
  void DropWeapon();
};
