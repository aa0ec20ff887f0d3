#pragma once
// After the tutorial, a finger hint appears when the player has not touched the screen for a while.
#include "engine/math.h"
#include "engine/singleton_behaviour.h"
#include "engine/ui/ui.h"

class FingerHelper : public engine::SingletonBehaviour<FingerHelper> {
 public:
  static constexpr float kIdleSeconds = 5;
  // Past this tier a player needs no hint.
  static constexpr int kLastHintedTier = 8;

  // The finger glides from one weapon of a pair to its twin, over this many seconds and a pause.
  static constexpr float kGlideSeconds = 1.2f;
  static constexpr float kGlidePause = 0.4f;

  engine::Ref<engine::GameObject> FingerGO;
  // Where the hint points when no pair can be merged.
  engine::Ref<engine::GameObject> shopButton;
  float fingerTimer = 0;

  void Update() override;

  void ResetFingerTimer();

 private:
  bool HintAllowed() const;
  void PointAtWhatToDo();
};
