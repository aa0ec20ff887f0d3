#pragma once
#include "game/scene/main_scene.h"

// The game state managers and the counters at the top of the screen.
void BuildHud(SceneRoots& roots);
