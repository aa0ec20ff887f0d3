// The keys that stand for buttons of the game: U the upgrades, S the shop, C the collection, F11 the
// full-screen switch; any other letter goes to the panel that took it (T the statistics). Escape is
// the panel closer's.
#pragma once

#include <SDL.h>

#include "engine/scene.h"
#include "engine/ui/event_system.h"

namespace desktop {

// Presses the key's button when a player could tap it now: shown, interactable and not covered. A
// panel that must be answered keeps every panel key from opening anything over it. Returns whether
// the key is one of the game's; with Ctrl, Alt or the system key held it belongs to the desktop.
bool PressKeyShortcut(const SDL_Keysym& key, engine::Scene& scene, const engine::EventSystem& events);

}  // namespace desktop
