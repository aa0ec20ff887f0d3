// Draws a weapon tier: the design of tier % 101 in the finish of tier / 101, side view,
// pointing right, centred in a square with a margin, on a transparent background.
#pragma once

#include <cairo.h>

#include "desktop/art/weapon_design.h"
#include "desktop/art/weapon_finish.h"

namespace desktop {

inline constexpr int kWeaponTierCount = kWeaponDesignCount * kWeaponFinishCount;

// How a weapon shows its tier, besides its design and finish: the higher the tier, the more of
// its square it fills and the more trim it carries.
struct TierLook {
  double share = 0.7;  // of the square's side, for a weapon of average proportions
  int trim = 0;        // 0 to kMostTrim: polished rail, rivets, an inlaid stripe, engraving
};

inline constexpr int kMostTrim = 4;

TierLook LookForTier(int tier);

class WeaponPainter {
 public:
  static void PaintTier(cairo_t* cr, int tier, double size);
  static void Paint(cairo_t* cr, const WeaponDesign& design, const WeaponFinish& finish, double size,
                    const TierLook& look = {});
};

}  // namespace desktop
