#pragma once
#include "game/ui/scene_roots.h"

// The weapon shop: its button, its scrolling panel of items and the free weapon's success panel.
void BuildShop(SceneRoots& roots);
