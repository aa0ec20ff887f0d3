/*
 * Weighs a prestige or a new tank by the production that would follow, computed in double.
 */
#include "game/devtools/long_game_choices.h"

#include <algorithm>

namespace LongGameChoices {

namespace {

double Production(double factor, double gunParts) { return factor * (100 + gunParts); }

}  // namespace

bool PrestigePays(int32_t gained, int32_t held) {
  return gained > 0 && static_cast<double>(gained) >= 0.5 * (static_cast<double>(held) + 100);
}

bool TankPays(const Prestige::TankPrestige& next, double factor, int32_t held, int32_t gained) {
  if (held < next.GunsPartCost) return false;
  // With factor 1, 200 parts held, a cost of 50, a next factor of 2 and 150 gained, 500 beats 300
  // now and 450 after a destroy.
  const double withTank = Production(next.Xfactor, static_cast<double>(held) - next.GunsPartCost);
  const double now = Production(factor, held);
  const double afterDestroy = Production(factor, static_cast<double>(held) + std::max(gained, 0));
  return withTank > std::max(now, afterDestroy);
}

}  // namespace LongGameChoices
