#pragma once
#include "game/ui/scene_roots.h"

// The four lockable cells of the board with their covers, counters and video buttons. Built after
// the board.
void BuildLockedCells(SceneRoots& roots);
