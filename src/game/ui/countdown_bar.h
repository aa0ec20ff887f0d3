#pragma once
// The event countdown bars in the strip between the board and the level bar (the bottom row rises
// under the level bar when a banner shows): the pinata's on the left, the storm's
// beside it, the free-coins pill at the right end.
#include <string>

#include "engine/ui/ui.h"
#include "game/ui/scene_roots.h"

enum class CountdownSlot : int { Left = 0, Right = 1 };

struct CountdownBar {
  engine::GameObject* bar;
  engine::Image* fill;  // horizontal fill, 0 to 1
  engine::Text* text;   // over the bar
};

CountdownBar BuildCountdownBar(SceneRoots& roots, std::string name, CountdownSlot slot, engine::Color fillColor);
