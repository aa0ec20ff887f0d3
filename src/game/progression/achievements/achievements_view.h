#pragma once
#include "game/ui/scene_roots.h"

// The achievements: the list with its entries (names, counts, rewards), the panel, the button and
// the pop-up.
void BuildAchievements(SceneRoots& roots);
