#pragma once
#include "game/ui/scene_roots.h"

// The weapon collection: its button in the feature row, the screen with five category panels of
// tiles built as tiers are reached, the details view and the weapon-experience marker.
void BuildCollection(SceneRoots& roots);
