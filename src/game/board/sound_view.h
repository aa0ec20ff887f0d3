#pragma once
#include "game/scene/main_scene.h"

// The effects source with its clips, and the music source.
void BuildSound(SceneRoots& roots);
