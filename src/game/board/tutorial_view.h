#pragma once
#include "game/scene/main_scene.h"

// The tutorial and its step record.
void BuildTutorial(SceneRoots& roots);
