#pragma once
// After the tutorial, a finger hint appears when the player has not touched the screen for a while.
#include "engine/singleton_behaviour.h"
#include "engine/ui.h"

class FingerHelper : public engine::SingletonBehaviour<FingerHelper> {
 public:
  static constexpr float kIdleSeconds = 5;
  // Past this tier a player needs no hint.
  static constexpr int kLastHintedTier = 8;

  engine::Ref<engine::GameObject> FingerGO;
  float fingerTimer = 0;

  void Update() override;

  void ResetFingerTimer();

 private:
  bool HintAllowed() const;
};
