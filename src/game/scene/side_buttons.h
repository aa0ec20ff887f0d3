#pragma once
// The row of round feature buttons in the band above the board. Each feature takes a slot from the
// left, so buttons never cover one another or the board.
#include <string>

#include "engine/ui.h"
#include "game/scene/scene_roots.h"

enum class SideSlot : int { DailyReward = 0, Achievements = 1, PickABox = 2, Collection = 3, Tickets = 4 };

// A hidden round button with an icon, and a caption under it named "Caption".
engine::Button* SideButton(SceneRoots& roots, std::string name, std::string icon, SideSlot slot);
