#pragma once
#include "game/ui/scene_roots.h"

// The daily reward: its button on the side column, its panel of day tiles, claim and wait.
void BuildDailyReward(SceneRoots& roots);
