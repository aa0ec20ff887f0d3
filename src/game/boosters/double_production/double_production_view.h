#pragma once
// The double-production button with its timer and glow, and its offer panel.
#include "game/ui/scene_roots.h"

void BuildDoubleProduction(SceneRoots& roots);
