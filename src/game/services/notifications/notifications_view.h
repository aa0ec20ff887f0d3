#pragma once
#include "game/ui/scene_roots.h"

// The reminders at pause and quit. Needs the settings built.
void BuildNotifications(SceneRoots& roots);
