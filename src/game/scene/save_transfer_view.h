#pragma once
#include "game/ui/scene_roots.h"

// "Export save" and "Import save" in the settings window, and the box they open. After BuildSettings.
void BuildSaveTransfer(SceneRoots& roots);
