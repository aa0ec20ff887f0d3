#pragma once
#include "game/ui/scene_roots.h"

// The boosters tickets buy: their panel, the events bar with the running timers, the fast-forward
// result and the offer to extend a booster for a video. They join the tickets' object.
void BuildTicketBoosters(SceneRoots& roots);
