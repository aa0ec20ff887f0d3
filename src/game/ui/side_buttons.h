#pragma once
// The row of round feature buttons in the band above the board. Each feature takes a slot from the
// left, so buttons never cover one another or the board.
#include <string>

#include "engine/ui/ui.h"
#include "game/ui/scene_roots.h"

enum class SideSlot : int {
  DailyReward = 0,
  Achievements = 1,
  PickABox = 2,
  Collection = 3,
  Tickets = 4,
  Prestige = 5,
  DoubleProduction = 6
};
inline constexpr engine::Vec2 kSideButtonSize{64, 64};

// A hidden round button with an icon, and a caption under it named "Caption".
engine::Button* SideButton(SceneRoots& roots, std::string name, std::string icon, SideSlot slot);
// The top-left anchored position of a slot, for a feature that builds its own button there.
engine::Vec2 SideSlotPosition(SideSlot slot);
