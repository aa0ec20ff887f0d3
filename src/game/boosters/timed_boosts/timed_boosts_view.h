#pragma once
// The rewards of the event boxes that run for a while: speed, coins and the disco bomb with its rays.
#include "game/scene/scene_roots.h"

void BuildTimedBoosts(SceneRoots& roots);
