#pragma once
// Components live on a GameObject. Behaviours receive the lifecycle calls, delayed calls and routines.
#include <functional>
#include <string>
#include <string_view>

#include "engine/object.h"

namespace engine {

class GameObject;
class RectTransform;
class Routine;
struct RoutineHandle;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& o) : Object(o) {}
  ~Component() override = default;

  GameObject* gameObject() const { return gameObject_; }
  RectTransform& transform() const;
  const std::string& name() const;
  template <class T>
  T* GetComponent() const;
  uint64_t creationOrder() const { return creationOrder_; }

  // Called when the component is attached, before Awake: the moment of creation.
  virtual void OnAttached() {}

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* gameObject_ = nullptr;
  uint64_t creationOrder_ = 0;
  bool destroyRequested_ = false;
};

class Behaviour : public Component {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour& o) : Component(o), enabled_(o.enabled_) {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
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
  bool awoken_ = false;
  bool started_ = false;
  bool enableNotified_ = false;
};

}  // namespace engine
