#include "desktop/art/weapon_catalogue.h"

#include <array>
#include <cstddef>

namespace desktop {
namespace {

using K = WeaponKind;

// In base-name order; the comment is the name the design follows.
constexpr std::array<BaseWeapon, kWeaponDesignCount> kBaseWeapons = {{
    {K::Pistol, 0x3fa7c9, kPolymer},                                      // Cold Cobra
    {K::Revolver, 0x8b5a2b, kWood},                                       // Revolver
    {K::Revolver, 0x6b3e26, kWood | kLongBarrel},                         // 044 Magnum
    {K::Pistol, 0x4a4f58, kPolymer | kSuppressor},                        // Silent Shot
    {K::MachineGun, 0x6b7b3a, kWood | kBelt},                             // Machine Gun
    {K::Shotgun, 0xa0522d, kWood},                                        // Pump Gun
    {K::Rifle, 0x2b2b2b, kPolymer | kCarryHandle | kStraightMag},         // M16
    {K::Smg, 0x3a3a3a, kPolymer | kNoStock},                              // Uzzi
    {K::GrenadeGun, 0x7a8b3a, kWood | kSingleShot},                       // Single Boom
    {K::Rifle, 0x3d6fb6, kAccentFurniture | kStraightMag},                // Storm Gun
    {K::Shotgun, 0x2f3338, kPolymer | kRedDot | kSkeletonStock},          // Tactical Shot Gun
    {K::Launcher, 0x6f7d3c, kAccentFurniture | kBell},                    // Boom Launcher
    {K::Rifle, 0x8a7a5a, kPolymer | kRedDot | kSkeletonStock},            // M4
    {K::Sniper, 0xff6a2a, kPolymer | kLongScope},                         // Thermal Sight Gun
    {K::Rifle, 0x9a5b2e, kWood | kCurvedMag},                             // Ak-47
    {K::Rifle, 0x2e3b2e, kPolymer | kCarryHandle | kNoStock},             // FAS
    {K::Sniper, 0x556b2f, kPolymer | kBipod},                             // Sniper Rifle
    {K::Sniper, 0xf2f2f2, kAccentFurniture | kLongScope},                 // White Sight Rifle
    {K::BoltRifle, 0x8b4513, kWood | kLongScope},                         // Russian Rifle Shot
    {K::Minigun, 0x444444, kSixBarrels | kBelt},                          // Minigun
    {K::MachineGun, 0x4b5320, kBelt | kBipod},                            // Heavy Machine Gun
    {K::Launcher, 0x556b2f, kRocket},                                     // Rocket Launcher
    {K::Blaster, 0xd0202a, kAccentFurniture},                             // Doom Bringer
    {K::Pistol, 0x7b4a2a, kWood},                                         // Baretta
    {K::Rifle, 0x6e3b1f, kWood | kCurvedMag | kSkeletonStock},            // AKM 7
    {K::Blaster, 0xf2c12e, kAccentFurniture},                             // Power Gun
    {K::GrenadeGun, 0x5c6b2e, kDrum},                                     // Grenade Gun
    {K::Smg, 0x3f9b3f, kAccentFurniture | kStripes},                      // Snake Machine
    {K::MachineGun, 0x9b1c1c, kAccentFurniture | kDrum},                  // Destroyer
    {K::Plasma, 0x36c3ff, kAccentFurniture},                              // Plasm Gun
    {K::Rifle, 0x7a1010, kAccentFurniture | kCurvedMag},                  // Killergun
    {K::Beam, 0x7fdcff, kAccentFurniture},                                // Beam Cooler
    {K::MachineGun, 0xb8860b, kDrum},                                     // Bullet Thucker
    {K::GrenadeGun, 0xff7f1a, kAccentFurniture | kDrum},                  // Pumpkin Palooza
    {K::Smg, 0x00c8c8, kAccentFurniture | kRedDot},                       // SMG 3000
    {K::Sniper, 0x6a5acd, kAccentFurniture | kSkeletonStock},             // String Sniper
    {K::GrenadeGun, 0x3cb043, kAccentFurniture | kDrum},                  // Green Grande
    {K::Rifle, 0x7a4a22, kWood | kCurvedMag},                             // Srurmgewehr
    {K::Smg, 0x5a5a5a, kPolymer | kSkeletonStock | kStraightMag},         // Grease Gun
    {K::Smg, 0x8b5a2b, kWood | kDrum},                                    // Tomy Gun
    {K::BoltRifle, 0x7b3f00, kWood},                                      // Mosin Nagant
    {K::Shotgun, 0xb03030, kAccentFurniture | kDrum},                     // Shell Breaker
    {K::Rifle, 0xff8f00, kAccentFurniture | kRedDot | kCurvedMag},        // Burst Buster
    {K::BoltRifle, 0x9c6b3c, kWood | kStraightMag},                       // M1 Carbine
    {K::MachineGun, 0x6b6b47, kPolymer | kStraightMag | kLongScope},      // Ausf E
    {K::BoltRifle, 0x5e3a1a, kWood | kStraightMag | kBrake},              // AVS-36
    {K::Shotgun, 0x8b4513, kWood | kTwoBarrels},                          // Double Barrel
    {K::Revolver, 0x2f2f2f, kPolymer | kLongBarrel | kLongScope},         // Magnum Basher
    {K::Smg, 0x7a4a22, kWood | kStraightMag},                             // Thompson M1
    {K::Shotgun, 0x6d4c41, kWood | kThreeBarrels},                        // Triple Action
    {K::Plasma, 0xffb000, kAccentFurniture},                              // Amber Gun
    {K::Sprayer, 0x1fb5c9, kAccentFurniture},                             // Aqua Marine
    {K::Beam, 0xffd23f, kAccentFurniture | kDrill},                       // Beam Driller
    {K::Sniper, 0x1c1c1c, kPolymer | kSuppressor},                        // Black Mamba
    {K::GrenadeGun, 0xffd000, kAccentFurniture | kDrum | kStripes},       // Bumble Bomber
    {K::Sprayer, 0xff5a1f, kAccentFurniture | kFlame},                    // Ember Gund
    {K::Blaster, 0x9be7ff, kAccentFurniture},                             // Frost Cannon
    {K::Rifle, 0x2e8b57, kAccentFurniture | kCurvedMag | kRedDot},        // Green Assault
    {K::Launcher, 0xffc400, kAccentFurniture | kRocket | kStripes},       // Hornet Boomer
    {K::Blaster, 0x4caf50, kAccentFurniture},                             // Hulk Buster
    {K::Beam, 0xff3cf0, kAccentFurniture | kProngs},                      // Neon Zapper
    {K::Plasma, 0xa040d0, kAccentFurniture},                              // Poison Nova
    {K::Rifle, 0xd32f2f, kAccentFurniture | kStraightMag | kLongScope},   // Red Assault
    {K::Smg, 0xe53935, kAccentFurniture | kSkeletonStock},                // Red Flanker
    {K::Sprayer, 0x9be22d, kAccentFurniture},                             // Slime Bomber
    {K::Minigun, 0xff6f00, kSixBarrels | kAccentFurniture},               // Arma Gedon
    {K::Launcher, 0x7cb342, kAccentFurniture | kStripes},                 // Bamboo Zooka
    {K::Plasma, 0x1e63ff, kAccentFurniture},                              // Blue Spada
    {K::GrenadeGun, 0x00897b, kAccentFurniture | kDrum},                  // Boom Lagoon
    {K::Blaster, 0x8d6e63, kAccentFurniture | kProngs},                   // Clamp Buster
    {K::MachineGun, 0xc68a2e, kAccentFurniture | kDrum},                  // Cog Flanker
    {K::Sprayer, 0xc62828, kAccentFurniture | kFlame},                    // Dragon Dogma
    {K::Beam, 0xff8f00, kAccentFurniture | kDrill},                       // Drill Panzer
    {K::Sniper, 0x1b8a3a, kAccentFurniture | kBipod},                     // Ever Green
    {K::Rifle, 0x455a64, kPolymer | kRedDot | kCurvedMag},                // Ex Battalion
    {K::Plasma, 0xff4081, kAccentFurniture},                              // Ex Nova
    {K::Beam, 0x80deea, kAccentFurniture | kProngs},                      // Frost Grappler
    {K::Blaster, 0x7c4dff, kAccentFurniture},                             // Galax Maniac
    {K::Plasma, 0x00c853, kAccentFurniture},                              // Glooming Emerald
    {K::Minigun, 0x37474f, kFourBarrels | kPolymer},                      // Grim Gunner
    {K::Launcher, 0xffab00, kAccentFurniture | kBell | kStripes},         // Hornet boomer
    {K::Launcher, 0xffd740, kAccentFurniture | kRocket},                  // Hornet Strella
    {K::Sprayer, 0x2196f3, kAccentFurniture},                             // Hydro Pump
    {K::Blaster, 0xff6d00, kAccentFurniture},                             // Kaiju Explosion
    {K::GrenadeGun, 0x8e24aa, kAccentFurniture | kDrum},                  // Kraken Bomber
    {K::Sprayer, 0xff3d00, kAccentFurniture | kFlame},                    // Lava Explodia
    {K::MachineGun, 0x795548, kWood | kDrum},                             // Mino Buster
    {K::Plasma, 0xc6ff00, kAccentFurniture},                              // Predator Buster
    {K::Launcher, 0xb71c1c, kAccentFurniture | kRocket},                  // Raging Horn
    {K::Minigun, 0xff9100, kThreeBarrels | kAccentFurniture | kStripes},  // Raoring Tiger
    {K::Beam, 0x00b0ff, kAccentFurniture},                                // Seering Manta
    {K::Sniper, 0xe0d6b8, kAccentFurniture | kSkeletonStock},             // Skelletor X
    {K::Beam, 0xffea00, kAccentFurniture},                                // Solaire Shard
    {K::Plasma, 0x536dfe, kAccentFurniture},                              // Star Conda
    {K::Blaster, 0x303030, kAccentFurniture},                             // Symbiote Gunner
    {K::GrenadeGun, 0x26a69a, kAccentFurniture | kDrum},                  // Tenta Gamera
    {K::Blaster, 0x558b2f, kAccentFurniture},                             // Tera Toise
    {K::MachineGun, 0x8d6e63, kAccentFurniture | kBelt | kRedDot},        // Terra Forza
    {K::Minigun, 0x607d8b, kThreeBarrels},                                // Tri Gun
    {K::Plasma, 0x76ff03, kAccentFurniture},                              // Xeno Gunner
    {K::GrenadeGun, 0xffeb3b, kAccentFurniture | kDrum},                  // Yellow Grande
}};

}  // namespace

const BaseWeapon& BaseWeaponFor(int design) {
  const int index = ((design % kWeaponDesignCount) + kWeaponDesignCount) % kWeaponDesignCount;
  return kBaseWeapons[static_cast<size_t>(index)];
}

}  // namespace desktop
