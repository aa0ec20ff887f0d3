#pragma once
// What the animation triggers of the board's pieces look like.
#include "engine/math.h"

inline constexpr const char* kMinionController = "Minion";
inline constexpr const char* kPopController = "BoardPop";
inline constexpr const char* kRaysController = "BoardRays";

// Registers the clips of the weapon, the discovery panel and the merge flash. `minionScale` is the
// weapon's resting scale on a cell.
void RegisterBoardAnimations(float minionScale);
