#pragma once
#include "game/ui/scene_roots.h"

// The start-up consent step with its dialog, and the in-game privacy notice. Needs the ads built.
void BuildConsent(SceneRoots& roots);
