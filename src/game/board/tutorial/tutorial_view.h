#pragma once
#include "game/scene/scene_roots.h"

// The tutorial and its step record.
void BuildTutorial(SceneRoots& roots);
