#pragma once
// What a weapon pays at each production tick, and what the board therefore earns per second: one
// computation, so the income a player reads is the income the ticks pay.
#include <cstdint>

namespace WeaponProduction {

// The coins one weapon of `tier` pays at a tick, with every factor that holds now.
double PerTick(int32_t tier);

// The coins the weapons on the board earn per second of play: each one's tick, spread over the
// tick's period and sped up by the game's time scale, which runs the ticks.
double BoardIncomePerSecond();

}  // namespace WeaponProduction
