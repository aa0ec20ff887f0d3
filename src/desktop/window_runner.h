// Plays the game in a window until the player closes it (or --seconds runs out).
#pragma once

#include "desktop/window_config.h"

namespace desktop {

// 0 after a normal close; 1 when no window could be opened (the message suggests --headless).
int RunWindow(const WindowConfig& config);

}  // namespace desktop
