#pragma once
#include "game/ui/scene_roots.h"

// The sell slot at the left end of the bottom row, and the question it asks before selling the
// best weapon.
void BuildSellSlot(SceneRoots& roots);
