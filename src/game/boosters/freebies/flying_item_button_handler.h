#pragma once
// A tap on the flying item asks for its video, or sends it away when no video is ready.
#include "engine/component.h"
#include "engine/object.h"

namespace Features::FlyingItem {

class Timer;

class ButtonHandler : public engine::Behaviour {
 public:
  engine::Ref<Timer> timer;

  void Start() override;
  void OnClick();
};

}  // namespace Features::FlyingItem
