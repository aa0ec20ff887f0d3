#pragma once
#include "game/ui/scene_roots.h"

// The pinata's countdown bar, its full-screen event with the cards and the video offer, the banner
// of double speed and the head template of the simplified version.
void BuildPinata(SceneRoots& roots);
