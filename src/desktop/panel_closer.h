// What Escape (or a phone's back key) does: presses the close control of the top-most open panel.
#pragma once

#include "engine/scene.h"
#include "engine/ui/ui.h"

namespace desktop {

// The last-drawn active, interactable Button inside `root` that the scene marked as a CloseControl;
// or nullptr.
engine::Button* FindCloseButton(const engine::GameObject& root);

// Looks through the scene from the top-most drawn object down and presses the first close control
// found. A full-screen panel without one, or a panel that must be answered, stops the search, so
// nothing hidden beneath it closes.
// Returns whether a control was pressed.
bool CloseTopPanel(engine::Scene& scene);

}  // namespace desktop
