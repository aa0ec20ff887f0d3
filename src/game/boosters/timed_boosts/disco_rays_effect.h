#pragma once
// Two coloured light rays sweeping over the board while the disco bomb runs.
#include <vector>

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ui/ui.h"

namespace DiscoRays {

class DiscoRaysEffect : public engine::Behaviour {
 public:
  static constexpr float kColorPeriod = 4;
  static constexpr float kDisableDelay = 1;

  engine::Ref<engine::GameObject> ray1, ray2;
  std::vector<engine::Color> colors;
  engine::Ref<engine::Image> ray1Image, ray2Image;

  // A duration of 0 runs until StopEffect.
  void StartEffect(float duration);
  void ChangeColor();
  void StopEffect();
  void Disable();
};

}  // namespace DiscoRays
