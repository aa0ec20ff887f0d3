#pragma once
// The older level pop-up. It awards nothing; what other features still read of it is the current
// level, which follows the player level.
#include <cstdint>

#include "engine/singleton_behaviour.h"

class LevelSystem : public engine::SingletonBehaviour<LevelSystem> {
 public:
  int32_t CurrentLevel = 0;
  int32_t CurrentProgress = 0;
};
