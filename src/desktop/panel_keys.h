// What a letter key does: opens the panel that took the key (see ui::PanelKey), unless a panel that
// must be answered is up.
#pragma once

#include "engine/scene.h"

namespace desktop {

// Whether a panel that must be answered is up: no key opens anything over it.
bool AnswerAwaited(const engine::Scene& scene);

// Returns whether a panel took the key.
bool OpenPanelForKey(engine::Scene& scene, char key);

}  // namespace desktop
