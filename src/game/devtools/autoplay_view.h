#pragma once
#include "game/scene/main_scene.h"

// The autoplay bot, only when the command line asks for it.
void BuildAutoplay(SceneRoots& roots);
