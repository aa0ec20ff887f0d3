#pragma once
// The column of round feature buttons along the left edge, under the top bar. Each feature takes
// a slot from the top, so buttons never cover one another.
#include <string>

#include "engine/ui.h"
#include "game/scene/scene_roots.h"

enum class SideSlot : int { DailyReward = 0, Achievements = 1, PickABox = 2 };

// A hidden round button with an icon, and a caption under it named "Caption".
engine::Button* SideButton(SceneRoots& roots, std::string name, std::string icon, SideSlot slot);
