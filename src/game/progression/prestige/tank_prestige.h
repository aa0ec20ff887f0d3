#pragma once
// One tank of the tank list: its price in gun parts and the production factor once it is built.
#include <cstdint>

namespace Prestige {

struct TankPrestige {
  int32_t GunsPartCost = 0;
  double Xfactor = 1;
};

}  // namespace Prestige
