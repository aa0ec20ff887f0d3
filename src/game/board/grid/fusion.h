#pragma once
// A merge or drop flash that removes itself when its animation is over.
#include "engine/component.h"

class Fusion : public engine::Behaviour {
 public:
  static constexpr float kDuration = 0.5f;

  void Start() override;
  void RemoveEffect();
};
