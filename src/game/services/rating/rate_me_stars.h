#pragma once
// The stars of the rating panel light up one after another each time it opens.
#include <vector>

#include "engine/animator.h"
#include "engine/component.h"

class RateMeStars : public engine::Behaviour {
 public:
  static constexpr float kStarInterval = 0.35f;

  std::vector<engine::Ref<engine::Animator>> starsAnimators;
  int32_t _playSoundCounter = 0;

  void OnEnable() override { AnimationExecute(); }
  void AnimationExecute();
};
