// Draws a weapon tier: the design of tier % 101 in the finish of tier / 101, side view,
// pointing right, centred in a square with a margin, on a transparent background.
#pragma once

#include <cairo.h>

#include "desktop/art/weapon_design.h"
#include "desktop/art/weapon_finish.h"

namespace desktop {

inline constexpr int kWeaponTierCount = kWeaponDesignCount * kWeaponFinishCount;

class WeaponPainter {
 public:
  static void PaintTier(cairo_t* cr, int tier, double size);
  static void Paint(cairo_t* cr, const WeaponDesign& design, const WeaponFinish& finish, double size);
};

}  // namespace desktop
