#pragma once
#include "game/ui/scene_roots.h"

// The line that tells the player a read-only save will not be kept, below the board, beside the shop button.
void BuildReadOnlyNotice(SceneRoots& roots);
