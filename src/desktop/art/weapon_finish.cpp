/*
 * Turns a finish group into metals, halo and tint through one helper, which derives the deeper
 * metal from the same three colours, so a finish is defined by one set.
 */
#include "desktop/art/weapon_finish.h"

#include <algorithm>

namespace desktop {
namespace {

WeaponFinish Make(uint32_t light, uint32_t mid, uint32_t dark, Colour halo, double tint, bool faceted) {
  WeaponFinish f;
  f.metal = {Hex(light), Hex(mid), Hex(dark), faceted};
  f.darkMetal = {Darker(Hex(light), 0.2), Darker(Hex(mid), 0.25), Darker(Hex(dark), 0.3), faceted};
  f.halo = halo;
  f.tint = tint;
  f.sparkles = faceted;
  return f;
}

}  // namespace

WeaponFinish FinishForGroup(int group) {
  // Clamping sends -3 to case 0 and 9 to 4, which has no case of its own and takes the default.
  switch (std::clamp(group, 0, kWeaponFinishCount - 1)) {
    case 0:
      return Make(0x9aa5b1, 0x5b6570, 0x2c3238, Hex(0x000000, 0.0), 0.0, false);
    case 1:
      return Make(0xf0b070, 0xb0642a, 0x5c2e10, Hex(0xe08a3c, 0.45), 0.4, false);
    case 2:
      return Make(0xffffff, 0xc4cbd4, 0x6e7886, Hex(0xe8f0ff, 0.55), 0.4, false);
    case 3:
      return Make(0xfff3a0, 0xf0c020, 0x946000, Hex(0xffd030, 0.6), 0.5, false);
    default:
      return Make(0xf0ffff, 0x7ee6f8, 0x2a88b8, Hex(0x60e8ff, 0.65), 0.6, true);
  }
}

}  // namespace desktop
