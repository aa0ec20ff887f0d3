#pragma once
#include "game/ui/scene_roots.h"

// The gift of the weapon shop, the mystery box and the coins box: their boxes and panels.
void BuildRewardBoxes(SceneRoots& roots);
