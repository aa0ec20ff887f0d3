#pragma once
// The two devices the game is laid out for: the screen the game reads and the canvas it builds on.
#include "game/ui/game_options.h"

struct DeviceProfile {
  int screenWidth = 0, screenHeight = 0, dpi = 0;
  float canvasWidth = 720;  // the canvas is 1280 tall on every device
};

// A 5.5-inch phone, 9 by 16; a 9.7-inch tablet, 3 by 4.
const DeviceProfile& DeviceProfileFor(const GameOptions& options);

// Sets the canvas width for the scene about to be built, and the screen a headless run or a
// tablet reports (a phone window reports its own).
void ApplyDeviceProfile(const GameOptions& options);
