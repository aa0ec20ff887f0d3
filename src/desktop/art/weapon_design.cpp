/*
 * Turns a design number into a complete weapon description for drawing code to use. DesignWeapon
 * wraps the number, looks up the catalogue entry and seeds a generator from the same index.
 * ShapeByKind then fills in proportions and optional parts for that kind of gun, ApplyTraits
 * overrides them with what the catalogue insists on, and ResolveClashes settles combinations that
 * cannot stand together. The three stages share one WeaponDesign and must run in that order, since
 * each reads or replaces values left by the one before. All the randomness is spent in the shaping
 * stage, so traits never disturb the sequence of draws.
 */
#include "desktop/art/weapon_design.h"

#include <algorithm>
#include <cstdint>

namespace desktop {
namespace {

// Fixed per design, so a tier always shows the same weapon.
class DesignRandom {
 public:
  // Adding 1 keeps design 0 from starting at a zero state. The multiplication is unsigned, so
  // overflow simply wraps.
  explicit DesignRandom(int design) : state_(0x9e3779b97f4a7c15ull * (static_cast<uint64_t>(design) + 1)) {}

  // Takes exactly one draw, as do Chance and Pick. The draws form a single sequence, so adding,
  // removing or reordering a call in a shape function changes every later value of the designs
  // that use it.
  double Uniform(double low, double high) { return low + (high - low) * Unit(); }
  bool Chance(double p) { return Unit() < p; }
  // Gives 0 to count - 1, and count must be at least 1. With count 3, a draw of 0.7 becomes 2.1
  // and truncates to 2. The min holds the result inside the range whatever the rounding of the
  // product.
  int Pick(int count) { return std::min(count - 1, static_cast<int>(Unit() * count)); }

 private:
  // One step of the SplitMix64 generator: the state advances by a fixed odd constant and a copy of
  // it is scrambled. The arithmetic is fixed-width and uses no standard library distribution,
  // whose results may differ between implementations.
  double Unit() {
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2 to the 53rd. The
    // result can be 0 but never reaches 1, so Chance(0) is never true and Chance(1) always is.
    return static_cast<double>(z >> 11) / 9007199254740992.0;
  }

  uint64_t state_;
};

// Fields that a shape function does not mention keep the values WeaponDesign starts with; this
// holds for all the shape functions below.
void ShapePistol(WeaponDesign& d, DesignRandom& r) {
  d.body = BodyShape::Boxy;
  d.bodyLength = r.Uniform(30, 36);
  d.bodyHeight = r.Uniform(8, 9.5);
  d.barrelLength = r.Uniform(2, 5);
  d.barrelThickness = 3.4;
  d.barrelLine = 0.35;
  d.gripAt = 0.2;
  d.gripLength = r.Uniform(14, 17);
  d.gripAngle = r.Uniform(12, 20);
  d.hammer = r.Chance(0.6);
  d.magazine = r.Chance(0.3) ? MagazineStyle::Straight : MagazineStyle::None;
  // The magazine follows the grip, so changing the grip moves it too: gripAt 0.2 puts it at 0.15,
  // and a grip of 14 to 17 gives a magazine of 18 to 21. Both grip fields must be set first.
  d.magazineAt = d.gripAt - 0.05;
  d.magazineLength = d.gripLength + 4;
  d.scope = r.Chance(0.2) ? ScopeStyle::RedDot : ScopeStyle::None;
}

void ShapeRevolver(WeaponDesign& d, DesignRandom& r) {
  d.body = BodyShape::Boxy;
  d.bodyLength = r.Uniform(24, 28);
  d.bodyHeight = r.Uniform(9, 10.5);
  d.barrelLength = r.Uniform(15, 20);
  d.barrelThickness = r.Uniform(4, 5);
  d.barrelLine = 0.28;
  d.gripAt = 0.12;
  d.gripLength = r.Uniform(14, 17);
  d.gripAngle = r.Uniform(22, 30);
  d.cylinder = true;
  d.hammer = true;
}

void ShapeSmg(WeaponDesign& d, DesignRandom& r) {
  d.body = r.Chance(0.5) ? BodyShape::Boxy : BodyShape::Slanted;
  d.bodyLength = r.Uniform(28, 34);
  d.bodyHeight = r.Uniform(10, 12);
  d.barrelLength = r.Uniform(6, 12);
  d.barrelThickness = 3.2;
  // Derived from the barrel drawn just above: a barrel of 10 gives a handguard of 7, and half of
  // the designs get none.
  d.handguardLength = r.Chance(0.5) ? d.barrelLength * 0.7 : 0;
  d.muzzle = r.Chance(0.4) ? MuzzleStyle::Brake : MuzzleStyle::Plain;
  const int stock = r.Pick(3);
  d.stock = stock == 0 ? StockStyle::None : stock == 1 ? StockStyle::Skeleton : StockStyle::Fixed;
  // Drawn even when the stock came out as None, because the kSkeletonStock trait can still add one
  // later and then needs a length and a drop.
  d.stockLength = r.Uniform(14, 20);
  d.stockDrop = r.Uniform(0, 3);
  d.gripAt = 0.3;
  d.gripLength = r.Uniform(11, 14);
  d.gripAngle = r.Uniform(5, 14);
  d.magazine = MagazineStyle::Straight;
  d.magazineAt = r.Chance(0.4) ? d.gripAt : 0.62;
  d.magazineLength = r.Uniform(16, 22);
  // A front grip is considered only when the magazine sits at the main grip, at 0.3 rather than
  // 0.62. The && skips the draw otherwise, so the scope below is decided by a different draw in
  // the two cases.
  d.frontGrip = d.magazineAt < 0.5 && r.Chance(0.5);
  d.scope = r.Chance(0.25) ? ScopeStyle::RedDot : ScopeStyle::None;
}

void ShapeRifle(WeaponDesign& d, DesignRandom& r) {
  d.body = r.Chance(0.5) ? BodyShape::Slanted : BodyShape::Boxy;
  d.bodyLength = r.Uniform(32, 38);
  d.bodyHeight = r.Uniform(13, 15);
  d.barrelLength = r.Uniform(18, 25);
  d.barrelThickness = 3.6;
  // Between half and three quarters of the barrel, so the barrel length has to be drawn first.
  d.handguardLength = d.barrelLength * r.Uniform(0.5, 0.75);
  d.muzzle = r.Chance(0.6) ? MuzzleStyle::Brake : MuzzleStyle::Plain;
  d.stock = r.Chance(0.5) ? StockStyle::Fixed : StockStyle::Skeleton;
  d.stockLength = r.Uniform(17, 22);
  d.stockDrop = r.Uniform(1, 4);
  d.gripAt = 0.28;
  d.gripLength = r.Uniform(11, 14);
  d.gripAngle = r.Uniform(12, 22);
  d.magazine = r.Chance(0.5) ? MagazineStyle::Curved : MagazineStyle::Straight;
  d.magazineAt = 0.62;
  d.magazineLength = r.Uniform(16, 20);
  d.scope = r.Chance(0.35) ? ScopeStyle::RedDot : ScopeStyle::None;
}

void ShapeBoltRifle(WeaponDesign& d, DesignRandom& r) {
  d.body = BodyShape::Boxy;
  d.bodyLength = r.Uniform(30, 36);
  d.bodyHeight = r.Uniform(10, 11.5);
  d.barrelLength = r.Uniform(28, 36);
  d.barrelThickness = 3.4;
  d.barrelLine = 0.35;
  d.handguardLength = d.barrelLength * r.Uniform(0.55, 0.75);
  d.stock = StockStyle::Fixed;
  d.stockLength = r.Uniform(22, 27);
  d.stockDrop = r.Uniform(2, 4);
  d.gripAt = 0.22;
  d.gripLength = r.Uniform(7, 9);
  d.gripAngle = r.Uniform(30, 40);
  d.boltHandle = true;
  d.scope = r.Chance(0.4) ? ScopeStyle::Long : ScopeStyle::None;
  // No magazine style is chosen here. The position and length are set so that a trait such as
  // kStraightMag, which changes only the style, finds usable values.
  d.magazineAt = 0.6;
  d.magazineLength = r.Uniform(8, 11);
}

void ShapeShotgun(WeaponDesign& d, DesignRandom& r) {
  d.body = BodyShape::Boxy;
  d.bodyLength = r.Uniform(24, 28);
  d.bodyHeight = r.Uniform(12.5, 14);
  d.barrelLength = r.Uniform(32, 38);
  d.barrelThickness = r.Uniform(4.5, 5.5);
  d.barrelLine = 0.3;
  // A starting value only: ResolveClashes decides the pump again once the barrel count and
  // magazine are final.
  d.pump = true;
  d.stock = StockStyle::Fixed;
  d.stockLength = r.Uniform(19, 24);
  d.stockDrop = r.Uniform(2, 5);
  d.gripAt = 0.25;
  d.gripLength = r.Uniform(10, 13);
  d.gripAngle = r.Uniform(18, 28);
  // As with the bolt rifle, these serve a magazine that only a trait can add, such as kDrum.
  d.magazineAt = 0.6;
  d.magazineLength = 10;
}

void ShapeSniper(WeaponDesign& d, DesignRandom& r) {
  d.body = BodyShape::Boxy;
  d.bodyLength = r.Uniform(32, 38);
  d.bodyHeight = r.Uniform(12, 13.5);
  d.barrelLength = r.Uniform(32, 40);
  d.barrelThickness = 3.4;
  d.barrelLine = 0.35;
  d.handguardLength = d.barrelLength * r.Uniform(0.3, 0.45);
  d.muzzle = MuzzleStyle::Brake;
  d.stock = r.Chance(0.6) ? StockStyle::Fixed : StockStyle::Skeleton;
  d.stockLength = r.Uniform(20, 25);
  d.stockDrop = r.Uniform(1, 3);
  d.gripAt = 0.25;
  d.gripLength = r.Uniform(10, 13);
  d.gripAngle = r.Uniform(15, 25);
  d.magazine = MagazineStyle::Straight;
  d.magazineAt = 0.6;
  d.magazineLength = r.Uniform(9, 12);
  d.scope = ScopeStyle::Long;
  d.bipod = r.Chance(0.5);
  d.boltHandle = r.Chance(0.6);
}

void ShapeMachineGun(WeaponDesign& d, DesignRandom& r) {
  d.body = BodyShape::Boxy;
  d.bodyLength = r.Uniform(38, 44);
  d.bodyHeight = r.Uniform(15, 17);
  d.barrelLength = r.Uniform(26, 32);
  d.barrelThickness = 4.4;
  d.barrelLine = 0.35;
  d.handguardLength = d.barrelLength * r.Uniform(0.5, 0.7);
  d.shroud = r.Chance(0.6);
  d.muzzle = MuzzleStyle::Brake;
  d.stock = StockStyle::Fixed;
  d.stockLength = r.Uniform(18, 24);
  d.stockDrop = r.Uniform(0, 2);
  d.gripAt = 0.25;
  d.gripLength = r.Uniform(11, 14);
  d.gripAngle = r.Uniform(10, 18);
  // Either choice gives way to a kBelt, kDrum, kStraightMag or kCurvedMag trait. The position and
  // length are kept, whichever style wins.
  d.magazine = r.Chance(0.5) ? MagazineStyle::Belt : MagazineStyle::Straight;
  d.magazineAt = 0.6;
  d.magazineLength = r.Uniform(16, 20);
  d.bipod = r.Chance(0.5);
  d.carryHandle = r.Chance(0.5);
}

void ShapeMinigun(WeaponDesign& d, DesignRandom& r) {
  d.body = BodyShape::Tube;
  d.bodyLength = r.Uniform(24, 30);
  d.bodyHeight = r.Uniform(17, 20);
  d.barrelLength = r.Uniform(38, 46);
  d.barrelThickness = 3;
  d.barrelLine = 0.5;
  // The count for a minigun without a barrel trait; kThreeBarrels and kFourBarrels replace it.
  d.barrelCount = 6;
  d.gripAt = 0.2;
  d.gripLength = r.Uniform(10, 12);
  d.gripAngle = r.Uniform(0, 10);
  d.carryHandle = true;
  d.magazine = MagazineStyle::Belt;
  d.magazineAt = 0.55;
  d.magazineLength = 14;
}

void ShapeLauncher(WeaponDesign& d, DesignRandom& r) {
  d.body = BodyShape::Tube;
  d.bodyLength = r.Uniform(64, 76);
  d.bodyHeight = r.Uniform(14, 17);
  // The long tube body stands in for a barrel, so traits that scale the barrel length have no
  // effect on a launcher.
  d.barrelLength = 0;
  d.barrelLine = 0.5;
  d.muzzle = r.Chance(0.5) ? MuzzleStyle::Bell : MuzzleStyle::Plain;
  d.stock = StockStyle::Pad;
  d.gripAt = r.Uniform(0.36, 0.45);
  d.gripLength = r.Uniform(11, 13);
  d.gripAngle = r.Uniform(5, 15);
  d.frontGrip = r.Chance(0.7);
  d.scope = ScopeStyle::RedDot;
  // The kRocket trait forces this on and kBell forces it off, whatever is drawn here.
  d.rocket = r.Chance(0.4);
  d.fins = r.Chance(0.3);
}

void ShapeGrenadeGun(WeaponDesign& d, DesignRandom& r) {
  d.body = BodyShape::Boxy;
  d.bodyLength = r.Uniform(24, 28);
  d.bodyHeight = r.Uniform(13, 15);
  d.barrelLength = r.Uniform(16, 22);
  d.barrelThickness = r.Uniform(8, 10);
  d.barrelLine = 0.42;
  d.stock = r.Chance(0.5) ? StockStyle::Skeleton : StockStyle::Fixed;
  d.stockLength = r.Uniform(16, 22);
  d.stockDrop = r.Uniform(1, 3);
  d.gripAt = 0.18;
  d.gripLength = r.Uniform(11, 13);
  d.gripAngle = r.Uniform(10, 18);
  d.frontGrip = r.Chance(0.6);
  // The cylinder is not set here; the kDrum trait turns it on for this kind.
  d.grenadeTip = true;
  d.scope = r.Chance(0.3) ? ScopeStyle::RedDot : ScopeStyle::None;
}

void ShapePlasma(WeaponDesign& d, DesignRandom& r) {
  d.body = BodyShape::Rounded;
  d.bodyLength = r.Uniform(34, 42);
  d.bodyHeight = r.Uniform(14, 17);
  d.barrelLength = r.Uniform(18, 26);
  d.barrelThickness = r.Uniform(3.5, 4.5);
  d.barrelLine = 0.4;
  d.muzzle = MuzzleStyle::Emitter;
  // Gives 3 or 4 coils.
  d.coils = 3 + r.Pick(2);
  d.stock = r.Chance(0.5) ? StockStyle::Fixed : StockStyle::Skeleton;
  d.stockLength = r.Uniform(16, 22);
  d.stockDrop = r.Uniform(0, 3);
  d.gripAt = 0.3;
  d.gripLength = r.Uniform(11, 13);
  d.gripAngle = r.Uniform(10, 20);
  d.tank = r.Chance(0.5) ? TankPlace::Top : TankPlace::None;
  // A tank on top takes the place of both the magazine and the sight, so exactly one of tank and
  // magazine is present after this function.
  d.magazine = d.tank == TankPlace::None ? MagazineStyle::Straight : MagazineStyle::None;
  d.magazineAt = 0.62;
  d.magazineLength = r.Uniform(10, 14);
  d.fins = r.Chance(0.5);
  // With a tank the && takes no draw, so the vents below use the draw the sight would have used.
  d.scope = d.tank == TankPlace::None && r.Chance(0.5) ? ScopeStyle::RedDot : ScopeStyle::None;
  d.vents = r.Chance(0.5);
}

void ShapeBeam(WeaponDesign& d, DesignRandom& r) {
  d.body = BodyShape::Rounded;
  d.bodyLength = r.Uniform(32, 38);
  d.bodyHeight = r.Uniform(15, 18);
  d.barrelLength = r.Uniform(10, 16);
  d.barrelThickness = r.Uniform(5, 6);
  d.barrelLine = 0.45;
  d.muzzle = MuzzleStyle::Plain;
  d.coils = 2;
  // The kDrill trait swaps the prongs for a drill.
  d.prongs = true;
  d.stock = r.Chance(0.5) ? StockStyle::Fixed : StockStyle::None;
  d.stockLength = r.Uniform(14, 18);
  d.gripAt = 0.3;
  d.gripLength = r.Uniform(11, 13);
  d.gripAngle = r.Uniform(10, 20);
  d.frontGrip = r.Chance(0.5);
  d.tank = r.Chance(0.5) ? TankPlace::Under : TankPlace::Top;
  d.fins = r.Chance(0.5);
  d.vents = true;
}

void ShapeBlaster(WeaponDesign& d, DesignRandom& r) {
  d.body = BodyShape::Rounded;
  d.bodyLength = r.Uniform(38, 46);
  d.bodyHeight = r.Uniform(20, 24);
  d.barrelLength = r.Uniform(12, 18);
  // Scales with the body, so the height must be drawn first: a height of 20 and a factor of 0.5
  // give a barrel 10 thick.
  d.barrelThickness = d.bodyHeight * r.Uniform(0.42, 0.52);
  d.barrelLine = 0.45;
  d.muzzle = MuzzleStyle::Emitter;
  d.coils = 2 + r.Pick(2);
  d.stock = r.Chance(0.5) ? StockStyle::None : StockStyle::Pad;
  d.gripAt = 0.3;
  d.gripLength = r.Uniform(11, 13);
  d.gripAngle = r.Uniform(5, 15);
  d.carryHandle = r.Chance(0.6);
  d.fins = r.Chance(0.6);
  d.vents = true;
  // The carry handle and the top tank exclude each other, and the handle, decided first, has
  // priority.
  d.tank = !d.carryHandle && r.Chance(0.5) ? TankPlace::Top : TankPlace::None;
}

void ShapeSprayer(WeaponDesign& d, DesignRandom& r) {
  d.body = r.Chance(0.5) ? BodyShape::Boxy : BodyShape::Rounded;
  d.bodyLength = r.Uniform(30, 36);
  d.bodyHeight = r.Uniform(11, 13);
  d.barrelLength = r.Uniform(24, 32);
  d.barrelThickness = 3.2;
  d.barrelLine = 0.35;
  d.muzzle = MuzzleStyle::Bell;
  d.stock = r.Chance(0.5) ? StockStyle::Fixed : StockStyle::Skeleton;
  d.stockLength = r.Uniform(16, 22);
  d.stockDrop = r.Uniform(1, 3);
  d.gripAt = 0.22;
  d.gripLength = r.Uniform(11, 13);
  d.gripAngle = r.Uniform(10, 20);
  d.frontGrip = r.Chance(0.5);
  d.tank = r.Chance(0.6) ? TankPlace::Under : TankPlace::Top;
}

// There is a case for each WeaponKind and no default, so a new kind needs its own case here;
// without one the design would keep its starting proportions.
void ShapeByKind(WeaponDesign& d, DesignRandom& r) {
  switch (d.kind) {
    case WeaponKind::Pistol:
      return ShapePistol(d, r);
    case WeaponKind::Revolver:
      return ShapeRevolver(d, r);
    case WeaponKind::Smg:
      return ShapeSmg(d, r);
    case WeaponKind::Rifle:
      return ShapeRifle(d, r);
    case WeaponKind::BoltRifle:
      return ShapeBoltRifle(d, r);
    case WeaponKind::Shotgun:
      return ShapeShotgun(d, r);
    case WeaponKind::Sniper:
      return ShapeSniper(d, r);
    case WeaponKind::MachineGun:
      return ShapeMachineGun(d, r);
    case WeaponKind::Minigun:
      return ShapeMinigun(d, r);
    case WeaponKind::Launcher:
      return ShapeLauncher(d, r);
    case WeaponKind::GrenadeGun:
      return ShapeGrenadeGun(d, r);
    case WeaponKind::Plasma:
      return ShapePlasma(d, r);
    case WeaponKind::Beam:
      return ShapeBeam(d, r);
    case WeaponKind::Blaster:
      return ShapeBlaster(d, r);
    case WeaponKind::Sprayer:
      return ShapeSprayer(d, r);
  }
}

// Overrides what the shape function chose. Where flags set the same field, the later test wins:
// kWood with kPolymer gives Polymer. Flags that are absent leave the drawn value alone.
void ApplyTraits(WeaponDesign& d, uint32_t traits) {
  if (traits & kWood) d.furniture = FurnitureStyle::Wood;
  if (traits & kPolymer) d.furniture = FurnitureStyle::Polymer;
  if (traits & kAccentFurniture) d.furniture = FurnitureStyle::Accent;
  if (traits & kSuppressor) d.muzzle = MuzzleStyle::Suppressor;
  if (traits & kBrake) d.muzzle = MuzzleStyle::Brake;
  if (traits & kBell) d.muzzle = MuzzleStyle::Bell;
  if (traits & kStraightMag) d.magazine = MagazineStyle::Straight;
  if (traits & kCurvedMag) d.magazine = MagazineStyle::Curved;
  if (traits & kBelt) d.magazine = MagazineStyle::Belt;
  if (traits & kRedDot) d.scope = ScopeStyle::RedDot;
  if (traits & kLongScope) d.scope = ScopeStyle::Long;
  if (traits & kCarryHandle) {
    d.carryHandle = true;
    // Must follow the kRedDot test, so that it removes a red dot from either the draw or the
    // trait. A long scope is kept beside the handle.
    if (d.scope == ScopeStyle::RedDot) d.scope = ScopeStyle::None;
  }
  if (traits & kSkeletonStock) d.stock = StockStyle::Skeleton;
  if (traits & kNoStock) d.stock = StockStyle::None;
  if (traits & kBipod) d.bipod = true;
  // Multiplies the drawn length instead of replacing it, so designs still vary: a revolver's 15 to
  // 20 becomes 24 to 32. A handguard length already derived from the barrel is not recalculated.
  if (traits & kLongBarrel) d.barrelLength *= 1.6;
  if (traits & kTwoBarrels) d.barrelCount = 2;
  if (traits & kThreeBarrels) d.barrelCount = 3;
  if (traits & kFourBarrels) d.barrelCount = 4;
  if (traits & kSixBarrels) d.barrelCount = 6;
  if (traits & kRocket) d.rocket = true;
  // Tested after kRocket, so a bell muzzle wins over a rocket, including one that ShapeLauncher
  // drew.
  if (traits & kBell) d.rocket = false;
  if (traits & kDrill) {
    d.drill = true;
    d.prongs = false;
  }
  if (traits & kProngs) d.prongs = true;
  if (traits & kStripes) d.stripes = true;
  if (traits & kFlame) d.flame = true;
  if (traits & kDrum) {
    // On a grenade gun the drum means a revolving cylinder and the magazine style stays as it was;
    // on other kinds it is a magazine.
    if (d.kind == WeaponKind::GrenadeGun) {
      d.cylinder = true;
    } else {
      d.magazine = MagazineStyle::Drum;
    }
  }
  if (traits & kSingleShot) {
    // Comes after kDrum, so single shot wins if both are set. A barrel of 20 becomes 24.
    d.cylinder = false;
    d.barrelLength *= 1.2;
  }
}

// Several barrels replace the pump; a drum magazine needs the room of the pump's tube.
void ResolveClashes(WeaponDesign& d) {
  if (d.kind == WeaponKind::Shotgun) {
    // Assigned outright, so it replaces the value from ShapeShotgun. ShapeShotgun sets no barrel
    // count, so without a barrel trait this tests the count WeaponDesign starts with.
    d.pump = d.barrelCount == 1 && d.magazine != MagazineStyle::Drum;
    // Slims each barrel when there are several: 5 becomes 4.25.
    if (d.barrelCount > 1) d.barrelThickness *= 0.85;
  }
  if (d.scope == ScopeStyle::Long && d.kind == WeaponKind::Revolver) d.barrelLine = 0.3;
  // Moves a drum forward only if it is too far back: an SMG magazine at the grip goes from 0.3 to
  // 0.55, while one at 0.62 stays.
  if (d.magazine == MagazineStyle::Drum) d.magazineAt = std::max(d.magazineAt, 0.55);
  // A flame thrower keeps its fuel low; water and slime guns carry theirs on top.
  if (d.kind == WeaponKind::Sprayer) d.tank = d.flame ? TankPlace::Under : TankPlace::Top;
}

// Judges brightness by the strongest channel, not the average, so a deep red such as 0x7a1010
// keeps its hue. With channels from 0 to 1 it peaks near 0.48 and is lightened, while 0x2b2b2b
// peaks near 0.17 and gets the fixed pale colour, as lightening it would only give a dull grey.
Colour GlowFor(Colour accent) {
  const double value = std::max({accent.r, accent.g, accent.b});
  if (value < 0.35) return Hex(0xb8c8ff);
  return Lighter(accent, 0.25);
}

}  // namespace

// Any int is accepted, and equal indices give equal designs, as nothing but the index and the
// catalogue feeds the result.
WeaponDesign DesignWeapon(int design) {
  // The remainder of a negative number is negative in C++, hence the second step: -1 becomes 100,
  // and 101 becomes 0. BaseWeaponFor wraps by itself, but the seed and the stored design number
  // need the wrapped value too.
  const int index = ((design % kWeaponDesignCount) + kWeaponDesignCount) % kWeaponDesignCount;
  const BaseWeapon& base = BaseWeaponFor(index);
  DesignRandom random(index);
  WeaponDesign d;
  d.design = index;
  d.kind = base.kind;
  d.accent = Hex(base.accent);
  d.glow = GlowFor(d.accent);
  ShapeByKind(d, random);
  ApplyTraits(d, base.traits);
  ResolveClashes(d);
  return d;
}

}  // namespace desktop
