#pragma once
#include "game/ui/scene_roots.h"

// The rate box, its spawner and the rating panel. Needs the board built.
void BuildRating(SceneRoots& roots);
