#pragma once
// The prestige button, the prestige panel with its gun-parts, tank and coming-soon tabs, the
// are-you-sure and premium panels and the result screen on the discovery panel.
#include "game/ui/scene_roots.h"

void BuildPrestige(SceneRoots& roots);
