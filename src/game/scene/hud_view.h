#pragma once
#include "game/ui/scene_roots.h"

// The game state managers and the counters at the top of the screen.
void BuildHud(SceneRoots& roots);
