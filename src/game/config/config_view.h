#pragma once
#include "game/scene/scene_roots.h"

// The configuration reader, in the managers.
void BuildConfiguration(SceneRoots& roots);
