/*
 * Forwards a component's calls to its game object, and a behaviour's delayed calls and routines to
 * the current engine's scheduler, so those need a current engine. Switching a behaviour on or off
 * is handled here, with its OnEnable and OnDisable calls kept in pairs.
 */
#include "engine/component.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"

namespace engine {

RectTransform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }

void Behaviour::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (gameObject() && gameObject()->scene()) gameObject()->scene()->Track(this);
  // Before Awake, or under an inactive object, the new setting is stored but no callback runs
  // here.
  if (!awoken_ || !gameObject() || !gameObject()->activeInHierarchy()) return;
  // The flag changes before the callback, so a SetEnabled(false) made inside OnEnable still finds
  // it set and gets its OnDisable.
  if (on && !enableNotified_) {
    enableNotified_ = true;
    OnEnable();
  } else if (!on && enableNotified_) {
    enableNotified_ = false;
    OnDisable();
  }
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject() && gameObject()->activeInHierarchy(); }

void Behaviour::Invoke(std::string name, float seconds, std::function<void()> fn) {
  Engine::Current().scheduler().AddInvoke(this, std::move(name), seconds, -1, std::move(fn));
}
void Behaviour::InvokeRepeating(std::string name, float first, float period, std::function<void()> fn) {
  Engine::Current().scheduler().AddInvoke(this, std::move(name), first, period, std::move(fn));
}
void Behaviour::CancelInvoke(std::string_view name) { Engine::Current().scheduler().CancelInvoke(this, name); }
void Behaviour::CancelInvoke() { Engine::Current().scheduler().CancelAllInvokes(this); }
bool Behaviour::IsInvoking(std::string_view name) const { return Engine::Current().scheduler().IsInvoking(this, name); }

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
  return Engine::Current().scheduler().StartRoutine(this, std::move(routine));
}
void Behaviour::StopCoroutine(RoutineHandle handle) { Engine::Current().scheduler().StopRoutine(handle); }
void Behaviour::StopAllCoroutines() { Engine::Current().scheduler().StopAllRoutines(this); }

}  // namespace engine
