#pragma once
#include "game/ui/scene_roots.h"

// The settings switches, their panel and the button that opens it. Needs the sound sources built.
void BuildSettings(SceneRoots& roots);
