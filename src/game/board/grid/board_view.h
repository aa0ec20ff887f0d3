#pragma once
#include "game/ui/scene_roots.h"

// The merge board: its cells, the drop timer, the weapon and crate templates, the discovery panel
// and the managers that run them. Built after the HUD, whose panel list it joins.
void BuildBoard(SceneRoots& roots);
