#pragma once
#include "game/ui/scene_roots.h"

// The line about the save (it cannot be kept, or it came from a backup), below the board, beside the shop button.
void BuildSaveNotice(SceneRoots& roots);
