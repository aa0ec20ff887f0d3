/*
 * Registers the code-driven clips that the box, panel and star animators play by trigger name. Pop
 * does the scaling for three of them; Reset only swaps the star's sprite back.
 */
#include "game/services/service_animations.h"

#include <cmath>
#include <numbers>

#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/tween.h"
#include "engine/ui/ui.h"

namespace {

using engine::Animator;
using engine::GameObject;

// A scale from `from` to the object's scale at the clip's start, with a wobble on the way.
void Pop(GameObject& o, float from, float overshoot, float duration) {
  Animator* anim = o.GetComponent<Animator>();
  // The tween is keyed to the animator, so a new pop ends the one still running. This comes before
  // base is read: a scale caught halfway would become the new resting size.
  if (anim) engine::DOKill(anim, true);
  // A panel's backdrop stays put; its window pops.
  GameObject* obj = o.Find("Window") ? o.Find("Window") : &o;
  const float base = o.transform().localScale.x;
  engine::DOValue(
      0, 1, duration,
      [obj, base, from, overshoot](float k) {
        // With 0.6 and 0.15 on a base of 0.35 the scale is 0.21 at k = 0, 0.3325 at 0.5 and 0.35
        // at 1, where the sine is back near zero.
        const float s = base * (from + (1 - from) * k + overshoot * std::sin(k * std::numbers::pi_v<float>));
        obj->transform().localScale = {s, s};
      },
      anim)
      ->OnComplete([obj, base] {
        obj->transform().localScale = {base, base};
      });
}

}  // namespace

void RegisterServiceAnimations() {
  Animator::RegisterClip(kServiceBoxController, "Bounce", [](GameObject& o) { Pop(o, 0.6f, 0.15f, 0.45f); });
  Animator::RegisterClip(kServicePanelController, "Open", [](GameObject& o) { Pop(o, 0.85f, 0.06f, 0.25f); });
  Animator::RegisterClip(kRateStarController, "Reset", [](GameObject& o) {
    if (auto* image = o.GetComponent<engine::Image>()) image->sprite = "star_off";
  });
  Animator::RegisterClip(kRateStarController, "Start", [](GameObject& o) {
    if (auto* image = o.GetComponent<engine::Image>()) image->sprite = "star_on";
    Pop(o, 0.5f, 0.3f, 0.35f);
  });
}
