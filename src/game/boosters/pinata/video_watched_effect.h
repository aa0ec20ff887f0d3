#pragma once
// The pinata's after-video animation; its close control takes the doubled reward, which the event
// pays only once however often it is reached.
#include <vector>

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/object.h"

namespace Pinata {

class Pinata;

class VideoWatchedEffect : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Animator>> objectsList;
  engine::Ref<Pinata> pinata;

  void PlayEffect();
  void OnClick_CloseEffect();
};

}  // namespace Pinata
