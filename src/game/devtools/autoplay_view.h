#pragma once
#include "game/ui/scene_roots.h"

// The autoplay bot and its players, only when the command line asks for them. This is the one place
// that wires devtools into the scene: feature builders never include game/devtools/.
void BuildAutoplay(SceneRoots& roots);
