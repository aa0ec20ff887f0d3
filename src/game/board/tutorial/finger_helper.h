#pragma once
// After the tutorial, a finger hint appears when the player has not touched the screen for a while.
#include <vector>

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
  // The hints of other features; one of them shown takes the place of the shop hint.
  std::vector<engine::Ref<engine::GameObject>> otherHints;
  float fingerTimer = 0;

  void Update() override;

  void ResetFingerTimer();
  // The hint is shown on a pair to merge, the one hint that no other replaces.
  bool PointsAtPair() const { return FingerGO && FingerGO->activeSelf() && onPair_; }

 private:
  bool HintAllowed() const;
  // Places the finger; false when there is nothing for it to point at.
  bool PointAtWhatToDo();
  bool OtherHintShown() const;

  bool onPair_ = false;
};
