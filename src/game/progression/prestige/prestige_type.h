/*
 * Tells the result screen which kind of prestige was made.
 */
#pragma once
#include <cstdint>

namespace Prestige {

enum class PrestigeType : int32_t { Guns = 0, Tanks = 1 };

}  // namespace Prestige
