#pragma once
#include "game/ui/scene_roots.h"

// Where the rows of the settings window lie, from the top of the window down (canvas units).
namespace SettingsLayout {
inline constexpr float kWindowWidth = 620, kWindowHeight = 1070;
inline constexpr float kRowWidth = 560;
// The service entries: two to a row, the first row's centre and the step between rows.
inline constexpr float kServiceRowTop = -680, kServiceRowStep = 90;
// The row for the buttons of the player's progress (statistics, export and import of the save), at
// the bottom of the window: its children are laid out side by side, three of 180 x 76.
inline constexpr const char* kProgressButtons = "ProgressButtons";
}  // namespace SettingsLayout

// The settings switches, sliders and choices, their panel and the button that opens it. Needs the
// sound sources built.
void BuildSettings(SceneRoots& roots);
