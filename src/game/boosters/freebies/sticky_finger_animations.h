#pragma once
// The start panel's looping demonstration: a finger taps a crate ten times in quick succession.
#include "engine/animator.h"
#include "engine/component.h"
#include "engine/coroutine.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/ui/ui.h"

class StickyFingerAnimations : public engine::Behaviour {
 public:
  static constexpr int kTicks = 11;
  static constexpr float kTickSeconds = 0.15f;

  engine::Ref<engine::Animator> FingerAnimator, BoxAnimator;
  engine::Ref<engine::Text> TimerText;
  engine::Ref<engine::GameObject> TapGO;
  engine::Ref<engine::Image> ClickerImg;

  void OnEnable() override;

 private:
  engine::Routine Loop();
};
