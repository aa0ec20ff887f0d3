// What a letter key does: opens the panel that took the key (see ui::PanelKey), unless a panel that
// must be answered is up.
#pragma once

#include "engine/scene.h"

namespace desktop {

// Returns whether a panel took the key.
bool OpenPanelForKey(engine::Scene& scene, char key);

}  // namespace desktop
