// The metal a weapon is made of, one per group of 101 tiers: gunmetal, bronze, silver,
// gold, diamond. It colours the metal parts and the soft glow behind the weapon.
#pragma once

#include "desktop/art/sticker.h"

namespace desktop {

struct WeaponFinish {
  Material metal;
  Material darkMetal;  // barrels and mechanics, a shade deeper
  Colour halo;         // background glow; alpha 0 for none
  double tint = 0;     // how far wood, polymer and accent parts take on the metal's colour
  bool sparkles = false;
};

inline constexpr int kWeaponFinishCount = 5;

// `group` is tier / 101, clamped to the finishes there are.
WeaponFinish FinishForGroup(int group);

}  // namespace desktop
