#pragma once
// Components live on a GameObject. Behaviours receive the lifecycle calls, delayed calls and routines.
#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/object.h"

namespace engine {

class GameObject;
class RectTransform;
class Routine;
struct RoutineHandle;

class Component;
class Behaviour;

// The identity of a component class, one per class: lookups compare these instead of casting. Whether
// a class is a kind of another is found by one cast the first time it is asked, then remembered.
class ComponentType {
 public:
  template <class T>
  static const ComponentType* Of() {
    static const ComponentType type;
    return &type;
  }

  // Whether `c`, a component of this type, is also a T.
  template <class T>
  bool Is(const Component* c) const {
    const ComponentType* target = Of<T>();
    if (target == this) return true;
    const size_t at = target->index_;
    if (at < kinds_.size() && kinds_[at] != Kind::Unknown) return kinds_[at] == Kind::Yes;
    const bool yes = dynamic_cast<const T*>(c) != nullptr;
    if (at >= kinds_.size()) kinds_.resize(at + 1, Kind::Unknown);
    kinds_[at] = yes ? Kind::Yes : Kind::No;
    return yes;
  }

 private:
  enum class Kind : unsigned char { Unknown, No, Yes };
  ComponentType() : index_(next_.fetch_add(1)) {}
  // Answers by the other type's index: a lookup that visits every object of a scene reads one byte.
  inline static std::atomic<size_t> next_ = 0;
  const size_t index_;
  mutable std::vector<Kind> kinds_;
};

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& o) : Object(o), isBehaviour_(o.isBehaviour_) {}
  ~Component() override = default;

  GameObject* gameObject() const { return gameObject_; }
  RectTransform& transform() const;
  const std::string& name() const;
  template <class T>
  T* GetComponent() const;

  // Called when the component is attached, before Awake: the moment of creation.
  virtual void OnAttached() {}

  const ComponentType* type() const { return type_; }
  // This component as a T, or nullptr; compares type identities and casts only the first time a
  // pair of classes meets.
  template <class T>
  T* As() {
    if (!type_ || !type_->Is<T>(this)) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>)
      return static_cast<T*>(this);
    else
      return dynamic_cast<T*>(this);
  }
  Behaviour* AsBehaviour();

 protected:
  bool isBehaviour_ = false;

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* gameObject_ = nullptr;
  const ComponentType* type_ = nullptr;
  uint64_t creationOrder_ = 0;
  bool destroyRequested_ = false;
};

class Behaviour : public Component {
 public:
  Behaviour() { isBehaviour_ = true; }
  Behaviour(const Behaviour& o) : Component(o), enabled_(o.enabled_) {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // Reached only by a class that has no Update (or LateUpdate) of its own: the frame loop then
  // stops calling it.
  virtual void Update() { updates_ = false; }
  virtual void LateUpdate() { lateUpdates_ = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;

  // Delayed calls by name, on scaled game time. Several of one name may be pending.
  void Invoke(std::string name, float seconds, std::function<void()> fn);
  void InvokeRepeating(std::string name, float first, float period, std::function<void()> fn);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;

  // Runs the routine at once up to its first wait, then from the frame loop.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

 private:
  friend class Scene;
  friend class GameObject;
  bool enabled_ = true;
  bool updates_ = true;
  bool lateUpdates_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableNotified_ = false;
  uint64_t sceneOrder_ = 0;  // place in the scene's frame order
};

inline Behaviour* Component::AsBehaviour() { return isBehaviour_ ? static_cast<Behaviour*>(this) : nullptr; }

}  // namespace engine
