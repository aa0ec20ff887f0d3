#pragma once
#include "game/scene/main_scene.h"

// The variant switch and the board's look settings. Built before the board, which reads them.
void BuildVariant(SceneRoots& roots);
