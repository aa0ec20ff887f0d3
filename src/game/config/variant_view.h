#pragma once
#include "game/ui/scene_roots.h"

// The variant switch and the board's look settings. Built before the board, which reads them.
void BuildVariant(SceneRoots& roots);
