#pragma once
#include "game/ui/scene_roots.h"

// The save. Built after the board, whose weapons it restores before the first frame.
void BuildSave(SceneRoots& roots);
