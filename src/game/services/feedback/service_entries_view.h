#pragma once
#include "game/ui/scene_roots.h"

// The settings panel's privacy and feedback entries and its version caption. Needs the settings,
// the ads and the consent built.
void BuildServiceEntries(SceneRoots& roots);
