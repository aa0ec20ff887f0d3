#pragma once
// The simplified version's finger at the weapon-level button, once that upgrade has been
// affordable for a while and was not bought.
#include "engine/component.h"
#include "engine/game_object.h"

class UpgradeWeaponsFingerHelper : public engine::Behaviour {
 public:
  static constexpr float kShowDelay = 30;

  engine::Ref<engine::GameObject> finger;
  bool featureEnabled = false;
  bool canShowFinger = false;

  void OnUpgradeAvailable();
  void OnUpgrade();
  void ShowFinger();
};
