#pragma once
// Named triggers drive an object's state; a small clip table per controller turns a trigger into a
// tween of the object, so "BigScale" visibly lifts a weapon.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/component.h"

namespace engine {

class Animator : public Behaviour {
 public:
  using Clip = std::function<void(GameObject&)>;

  std::string controller;

  void SetTrigger(std::string_view trigger);
  void Play(std::string_view state);
  const std::string& state() const { return state_; }
  int triggerCount(std::string_view trigger) const;

  static void RegisterClip(std::string controller, std::string trigger, Clip clip);

 private:
  void RunClip(std::string_view name);
  std::string state_ = "Idle";
  std::map<std::string, int, std::less<>> triggers_;
  static std::map<std::pair<std::string, std::string>, Clip>& Clips();
};

}  // namespace engine
