/*
 * Registers the clips that animators play by controller and trigger name, each a short tween on an
 * object's scale or rotation. Most tweens carry the animator as their target, which lets Stopped
 * end them as a group before a new clip begins. Clips that loop forever run until another clip
 * calls Stopped on the same object. The weapon clips are built around the resting scale passed in,
 * the panel clips around a scale of 1.
 */
#include "game/board/grid/board_animations.h"

#include <cmath>
#include <numbers>

#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/tween.h"

namespace {

using engine::Animator;
using engine::GameObject;

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// Clips of one piece are owned by its animator, so a clip can end the ones before it without
// touching the glides and moves that target the object itself.
Animator* Stopped(GameObject& o) {
  Animator* anim = o.GetComponent<Animator>();
  if (anim) engine::DOKill(anim);
  return anim;
}

void ScaleTo(GameObject& o, float target, float duration) {
  Animator* anim = Stopped(o);
  // Starting from the current scale lets a clip cut off halfway turn back without a jump. Only x
  // is read, so x and y are taken to be equal.
  const float from = o.transform().localScale.x;
  GameObject* obj = &o;
  engine::DOValue(
      from, target, duration,
      [obj](float s) {
        obj->transform().localScale = {s, s};
      },
      anim)
      ->SetEase(engine::Ease::OutQuad);
}

void RegisterMinionClips(float base) {
  Animator::RegisterClip(kMinionController, "BigScale", [base](GameObject& o) { ScaleTo(o, base * 1.2f, 0.12f); });
  Animator::RegisterClip(kMinionController, "NormalScale", [base](GameObject& o) { ScaleTo(o, base, 0.12f); });
  // The bounces run every production tick; they end where they began, so they need not stop
  // anything and an overlapping one only adds to the wobble.
  Animator::RegisterClip(kMinionController, "Bounce", [base](GameObject& o) {
    Animator* anim = o.GetComponent<Animator>();
    GameObject* obj = &o;
    engine::DOValue(
        0, 1, 0.3f,
        [obj, base](float k) {
          // The sine is 0 at both ends and 1 in the middle: with a base of 0.28 the scale rises to
          // 0.3024 and returns to 0.28.
          const float s = base * (1 + 0.08f * std::sin(k * std::numbers::pi_v<float>));
          obj->transform().localScale = {s, s};
        },
        anim);
  });
  Animator::RegisterClip(kMinionController, "BounceRotate", [](GameObject& o) {
    Animator* anim = o.GetComponent<Animator>();
    GameObject* obj = &o;
    // One full sine wave: 10 degrees one way at a quarter of the time, 10 the other way at three
    // quarters, and 0 at the end.
    engine::DOValue(
        0, 1, 0.3f, [obj](float k) { obj->transform().localRotation = 10 * std::sin(k * kTwoPi); }, anim);
  });
  Animator::RegisterClip(kMinionController, "Start", [](GameObject& o) {
    Animator* anim = Stopped(o);
    GameObject* obj = &o;
    engine::DOValue(
        0, 1, 0.6f, [obj](float k) { obj->transform().localRotation = 8 * std::sin(k * kTwoPi); }, anim)
        ->SetLoops(-1);
  });
  Animator::RegisterClip(kMinionController, "Stop", [base](GameObject& o) {
    // Ending a tween can leave the piece tilted or enlarged, so the resting pose is set by hand.
    Stopped(o);
    o.transform().localRotation = 0;
    o.transform().localScale = {base, base};
  });
}

void RegisterPanelClips() {
  for (const char* trigger : {"Start", "Forward", "Medium"}) {
    Animator::RegisterClip(kPopController, trigger, [](GameObject& o) {
      // ScaleTo begins at the current scale, so without this a panel already at 1 would not pop.
      o.transform().localScale = {0, 0};
      ScaleTo(o, 1, 0.3f);
    });
  }
  Animator::RegisterClip(kPopController, "Back", [](GameObject& o) { ScaleTo(o, 0, 0.3f); });
  Animator::RegisterClip(kRaysController, "Forward", [](GameObject& o) {
    Animator* anim = Stopped(o);
    // "Back" leaves the rays at scale 0, so they must be restored before they spin again.
    o.transform().localScale = {1, 1};
    GameObject* obj = &o;
    // 0 and 360 degrees look the same, so the loop has no visible seam.
    engine::DOValue(
        0, 360, 8, [obj](float deg) { obj->transform().localRotation = deg; }, anim)
        ->SetLoops(-1);
  });
  // ScaleTo also ends the endless spin, as both belong to the same animator.
  Animator::RegisterClip(kRaysController, "Back", [](GameObject& o) { ScaleTo(o, 0, 0.3f); });
}

}  // namespace

void RegisterBoardAnimations(float minionScale) {
  RegisterMinionClips(minionScale);
  RegisterPanelClips();
}
