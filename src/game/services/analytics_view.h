#pragma once
#include "game/ui/scene_roots.h"

// The analytics manager, the start-up of the analytics and social services, and the first-start record.
void BuildAnalytics(SceneRoots& roots);
