#pragma once
// A component of which one lives at a time, reachable through T::Instance()
// (Existing() when absence is expected). A second one is removed
// at creation; the instance reads empty once its object is destroyed.
#include "engine/component.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/wiring_check.h"

namespace engine {

template <class T>
class SingletonBehaviour : public Behaviour {
 public:
  // The one instance, or nullptr; a missing one is noted for the wiring check.
  static T* Instance() { return wiring::Expect<T>(instance_); }
  // The one instance, or nullptr, for code that only asks whether it exists.
  static T* Existing() { return instance_.get(); }

  void OnAttached() override {
    if (gameObject()->isTemplate()) return;
    if (instance_ && instance_.get() != this) {
      Log::Error("An instance of this singleton already exists.");
      gameObject()->scene()->Destroy(this);
      return;
    }
    instance_ = static_cast<T*>(this);
  }

 private:
  static inline Ref<T> instance_;
};

}  // namespace engine
