#pragma once
// When an interstitial may be shown: only at three trigger points, and only once a cooldown of
// game time has run out. Every rewarded video restarts the cooldown.
#include <cstdint>

#include "engine/singleton_behaviour.h"

class InterstitialsManager : public engine::SingletonBehaviour<InterstitialsManager> {
 public:
  float duration = 120;  // seconds of game time between interstitials
  float currTimer = 0;
  bool readyToShow = false;
  bool interstitials_level_up = true;
  bool interstitials_upgrade = true;
  bool interstitials_new_weapon_discovery = false;
  int32_t firstTimeLevelUp = 3;  // set by the configuration; no rule reads it

  void Start() override;
  void Update() override;

  // Trigger points: the level-up, upgrades and discovery panels closing.
  void OnClick_CloseLevelUpPanel();
  void OnClick_CloseUpgradesPanel();
  void OnClick_NewMinionDiscovered();
  void OnClick_ClosePanel();

  void ResetTimer() { currTimer = duration; }
  void OnAnyVideoWatched();
  void SetupTimer(int seconds) { duration = static_cast<float>(seconds); }
  void Test_DecreaseTimer() { currTimer = 10; }
};
