#pragma once
#include "game/ui/scene_roots.h"

// The pick-a-box game: its button on the side column and its panel of three boxes.
void BuildPickABox(SceneRoots& roots);
