#pragma once
#include "game/ui/scene_roots.h"

// The upgrades: their components and economy, the panel with its tabs and rows, the super-upgrade
// and out-of-money offers, the HUD button, and the simplified version's level buttons.
void BuildUpgrades(SceneRoots& roots);
