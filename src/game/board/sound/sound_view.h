#pragma once
#include "game/ui/scene_roots.h"

// The effects source with its clips, and the music source.
void BuildSound(SceneRoots& roots);
