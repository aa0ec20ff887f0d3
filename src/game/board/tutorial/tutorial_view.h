#pragma once
#include "game/ui/scene_roots.h"

// The tutorial and its step record.
void BuildTutorial(SceneRoots& roots);
