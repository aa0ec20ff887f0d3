#pragma once
#include "game/ui/scene_roots.h"

// The weapon boxes: the free and video boxes with their spawner, the deliveries, the golden box and
// its panel, and the tickets box.
void BuildWeaponBoxes(SceneRoots& roots);
