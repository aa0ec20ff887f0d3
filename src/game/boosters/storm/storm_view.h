#pragma once
#include "game/ui/scene_roots.h"

// The storm's countdown bar in the band above the board, its darkened screen and falling X-coins.
void BuildStorm(SceneRoots& roots);
