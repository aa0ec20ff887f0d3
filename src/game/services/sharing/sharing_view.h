#pragma once
#include "game/ui/scene_roots.h"

// The sharing box, its spawner, the share panel and its reward. Needs the board and the HUD built.
void BuildSharing(SceneRoots& roots);
