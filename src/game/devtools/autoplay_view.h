#pragma once
#include "game/scene/scene_roots.h"

// The autoplay bot, only when the command line asks for it.
void BuildAutoplay(SceneRoots& roots);
