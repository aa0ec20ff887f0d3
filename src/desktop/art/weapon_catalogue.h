// The 101 base weapon designs: what kind of gun each base name is, its accent colour and the
// parts it insists on. Everything not fixed here is varied per design by the designer.
#pragma once

#include <cstdint>

namespace desktop {

enum class WeaponKind {
  Pistol,
  Revolver,
  Smg,
  Rifle,
  BoltRifle,
  Shotgun,
  Sniper,
  MachineGun,
  Minigun,
  Launcher,
  GrenadeGun,
  Plasma,
  Beam,
  Blaster,
  Sprayer,
};

// Parts a base design insists on.
enum WeaponTrait : uint32_t {
  kWood = 1u << 0,
  kPolymer = 1u << 1,
  kAccentFurniture = 1u << 2,
  kSuppressor = 1u << 3,
  kBrake = 1u << 4,
  kDrum = 1u << 5,
  kCurvedMag = 1u << 6,
  kStraightMag = 1u << 7,
  kBelt = 1u << 8,
  kRedDot = 1u << 9,
  kLongScope = 1u << 10,
  kCarryHandle = 1u << 11,
  kSkeletonStock = 1u << 12,
  kNoStock = 1u << 13,
  kBipod = 1u << 14,
  kLongBarrel = 1u << 15,
  kTwoBarrels = 1u << 16,
  kThreeBarrels = 1u << 17,
  kFourBarrels = 1u << 18,
  kSixBarrels = 1u << 19,
  kRocket = 1u << 20,
  kDrill = 1u << 21,
  kProngs = 1u << 22,
  kSingleShot = 1u << 23,
  kBell = 1u << 24,
  kFlame = 1u << 25,
  kStripes = 1u << 26,
};

struct BaseWeapon {
  WeaponKind kind;
  uint32_t accent;  // 0xRRGGBB
  uint32_t traits = 0;
};

inline constexpr int kWeaponDesignCount = 101;

// `design` is taken modulo the design count.
const BaseWeapon& BaseWeaponFor(int design);

}  // namespace desktop
