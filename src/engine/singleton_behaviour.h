#pragma once
// A component of which one lives at a time, reachable through T::Instance(). A second one is removed
// at creation; the instance reads empty once its object is destroyed.
#include "engine/component.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"

namespace engine {

template <class T>
class SingletonBehaviour : public Behaviour {
 public:
  static T* Instance() { return instance_.get(); }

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
