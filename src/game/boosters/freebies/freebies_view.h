#pragma once
#include "game/ui/scene_roots.h"

// The free-coins button and panel, and the flying item with its path and reward flight.
void BuildFreebies(SceneRoots& roots);
// The golden finger's panels, its running read-out and tapper, and the sticky-finger box.
void BuildGoldenFinger(SceneRoots& roots);
