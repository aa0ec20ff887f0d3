/*
 * Shows, recolours and hides the two rays. StartEffect activates them and starts a repeating
 * colour change, StopEffect plays the stop clip, and Disable hides them a second later. The steps
 * are tied together by named delayed calls, so a new start first cancels those still pending.
 */
#include "game/boosters/timed_boosts/disco_rays_effect.h"

#include "engine/random.h"

namespace DiscoRays {

namespace {

void Trigger(const engine::Ref<engine::GameObject>& ray, const char* name) {
  if (!ray) return;
  if (auto* animator = ray->GetComponent<engine::Animator>()) animator->SetTrigger(name);
}

engine::Image* ChildImage(const engine::Ref<engine::GameObject>& ray) {
  // The colour sits on the ray's first child; without one the result is null, which ChangeColor
  // and Disable test for.
  if (!ray || ray->childCount() == 0) return nullptr;
  return ray->GetChild(0)->GetComponent<engine::Image>();
}

}  // namespace

void DiscoRaysEffect::StartEffect(float duration) {
  for (const auto* ray : {&ray1, &ray2}) {
    if (*ray) (*ray)->SetActive(true);
    Trigger(*ray, "Start");
  }
  ray1Image = ChildImage(ray1);
  ray2Image = ChildImage(ray2);
  CancelInvoke("ChangeColor");
  CancelInvoke("StopEffect");
  // A Disable left from a stop less than a second ago would hide the rays in the middle of the new
  // run.
  CancelInvoke("Disable");
  InvokeRepeating("ChangeColor", 0, kColorPeriod, [this] { ChangeColor(); });
  if (duration != 0) Invoke("StopEffect", duration, [this] { StopEffect(); });
}

void DiscoRaysEffect::ChangeColor() {
  if (colors.empty()) return;
  // One draw serves both rays, so they change to the same colour.
  const engine::Color c = colors[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(colors.size())))];
  if (ray1Image) ray1Image->color = c;
  if (ray2Image) ray2Image->color = c;
}

void DiscoRaysEffect::StopEffect() {
  CancelInvoke("ChangeColor");
  CancelInvoke("StopEffect");
  Trigger(ray1, "Stop");
  Trigger(ray2, "Stop");
  // The wait lets the stop clip finish its half-second turn back to upright before the rays
  // vanish.
  Invoke("Disable", kDisableDelay, [this] { Disable(); });
}

void DiscoRaysEffect::Disable() {
  if (ray1Image) ray1Image->color = engine::Color::White();
  if (ray2Image) ray2Image->color = engine::Color::White();
  if (ray1) ray1->SetActive(false);
  if (ray2) ray2->SetActive(false);
}

}  // namespace DiscoRays
