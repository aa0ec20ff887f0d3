#pragma once
#include "game/ui/scene_roots.h"

// The statistics panel, its entry in the settings and its key. Needs the settings' entries built.
void BuildStatistics(SceneRoots& roots);
