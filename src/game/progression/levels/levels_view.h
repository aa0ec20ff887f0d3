#pragma once
#include "game/ui/scene_roots.h"

// The player level: the bar under the counters, the level-up panel with its rewards, the finger
// hint, and the older level component whose current level follows it.
void BuildLevels(SceneRoots& roots);
