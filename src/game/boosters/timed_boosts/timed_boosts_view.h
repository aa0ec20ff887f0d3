#pragma once
// The rewards of the event boxes that run for a while: speed, coins, the magnet and the disco bomb
// with its rays and its own box spawner. Built after the ticket boosters, the event boxes and the
// pinata, which they reach.
#include "game/ui/scene_roots.h"

void BuildTimedBoosts(SceneRoots& roots);
