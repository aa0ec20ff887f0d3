#pragma once
// The look settings the board reads while it runs.
#include <cstdint>

#include "engine/singleton_behaviour.h"

enum class MinionAnimationType : int32_t { Bounce = 0, Rotate = 1 };

class RescinsManager : public engine::SingletonBehaviour<RescinsManager> {
 public:
  // A landing shadow under a dropped crate.
  bool DisplayShadowOnCells = true;
  // How a weapon bounces.
  ::MinionAnimationType MinionAnimationType = ::MinionAnimationType::Bounce;
};
