#pragma once
#include "game/scene/scene_roots.h"

// The line that tells the player a read-only save will not be kept, between the top bar and the board.
void BuildReadOnlyNotice(SceneRoots& roots);
