#pragma once
// When the bot's prestige and tank pay, as a player who reads the prestige panel would judge them.
// Production is proportional to the tank factor times (100 + gun parts held), so both choices compare
// that product before and after.
#include <cstdint>

#include "game/progression/prestige/tank_prestige.h"

namespace LongGameChoices {

// A destroy pays once its gun parts raise production by half: gained >= 0.5 x (held + 100).
bool PrestigePays(int32_t gained, int32_t held);

// Building `next` (it spends its gun parts and its factor replaces `factor`) pays when it raises
// production above both what the player has and what destroying the board now for `gained` parts
// would give, since both start the board again.
bool TankPays(const Prestige::TankPrestige& next, double factor, int32_t held, int32_t gained);

}  // namespace LongGameChoices
