#pragma once
// The welcome-back panels and their reward flights.
#include "game/ui/scene_roots.h"

void BuildWelcomeBack(SceneRoots& roots);
