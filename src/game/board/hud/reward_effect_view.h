#pragma once
// Builds one RewardEffect: its flying icon and its start and end points, in canvas coordinates.
#include <string>

#include "engine/game_object.h"
#include "engine/math.h"
#include "game/board/hud/reward_effect.h"

// `layer` must fill the canvas (the overlay does); the flight runs from `start` to `end`.
RewardEffect* BuildRewardEffect(engine::GameObject* layer, std::string name, std::string iconSprite,
                                engine::GameObject* counter, engine::Vec2 start, engine::Vec2 end);
