// What Escape (or a phone's back key) does: presses the close control of the top-most open panel.
#pragma once

#include "engine/scene.h"
#include "engine/ui.h"

namespace desktop {

// The close control inside an object: the last-drawn active, interactable Button on an object
// named like "CloseButton", "Close" or "BackButton", or showing the close icon; or nullptr.
engine::Button* FindCloseButton(const engine::GameObject& root);

// Looks through the overlay, then the panels, from the top-most down, and presses the first close
// control found. A full-screen panel without one stops the search, so nothing hidden beneath it
// closes. Returns whether a control was pressed.
bool CloseTopPanel(engine::Scene& scene);

}  // namespace desktop
