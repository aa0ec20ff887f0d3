#pragma once
#include "game/scene/scene_roots.h"

// The line that tells the player a read-only save will not be kept, at the foot of the screen.
void BuildReadOnlyNotice(SceneRoots& roots);
