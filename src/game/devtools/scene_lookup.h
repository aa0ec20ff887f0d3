#pragma once
// What a developer bot uses, held weakly: the scene is searched again only once the thing is gone,
// so a bot that looks every second does not walk the scene tree every second.
#include <string>
#include <utility>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"

template <class T>
class SceneLookup {
 public:
  T* Get() {
    if (!ref_) ref_ = engine::ActiveScene().FindObjectOfType<T>();
    return ref_.get();
  }

 private:
  engine::Ref<T> ref_;
};

// An object found by its name anywhere in the scene, shown or not.
class NamedLookup {
 public:
  explicit NamedLookup(std::string name) : name_(std::move(name)) {}
  engine::GameObject* Get() {
    if (!ref_) ref_ = engine::ActiveScene().FindDeep(name_);
    return ref_.get();
  }
  // The object while it is shown, else nullptr.
  engine::GameObject* Shown() {
    engine::GameObject* o = Get();
    return o && o->activeInHierarchy() ? o : nullptr;
  }

 private:
  std::string name_;
  engine::Ref<engine::GameObject> ref_;
};
