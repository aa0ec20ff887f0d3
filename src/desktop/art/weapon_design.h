// The concrete parts and proportions of one of the 101 weapon designs, in design units
// (the receiver runs from x = 0 to bodyLength, centred on y = 0, y pointing down).
#pragma once

#include "desktop/art/colour.h"
#include "desktop/art/weapon_catalogue.h"

namespace desktop {

enum class BodyShape { Boxy, Slanted, Rounded, Tube };
enum class StockStyle { None, Fixed, Skeleton, Pad };
enum class MagazineStyle { None, Straight, Curved, Drum, Belt };
enum class ScopeStyle { None, RedDot, Long };
enum class MuzzleStyle { Plain, Brake, Suppressor, Bell, Emitter };
enum class FurnitureStyle { Wood, Polymer, Accent };
enum class TankPlace { None, Top, Under };

struct WeaponDesign {
  int design = 0;
  WeaponKind kind = WeaponKind::Pistol;

  BodyShape body = BodyShape::Boxy;
  double bodyLength = 30;
  double bodyHeight = 10;

  double barrelLength = 10;
  double barrelThickness = 3;
  double barrelLine = 0.3;  // barrel centre, as a share of the body height from its top
  int barrelCount = 1;
  double handguardLength = 0;  // 0: none
  bool shroud = false;         // a perforated metal jacket instead of a handguard
  MuzzleStyle muzzle = MuzzleStyle::Plain;

  StockStyle stock = StockStyle::None;
  double stockLength = 0;
  double stockDrop = 0;

  bool grip = true;
  double gripAt = 0.3;  // share of the body length
  double gripLength = 12;
  double gripAngle = 15;  // degrees raked back
  bool frontGrip = false;

  MagazineStyle magazine = MagazineStyle::None;
  double magazineAt = 0.6;
  double magazineLength = 14;

  ScopeStyle scope = ScopeStyle::None;

  bool cylinder = false;
  bool hammer = false;
  bool pump = false;
  bool bipod = false;
  bool carryHandle = false;
  bool boltHandle = false;
  bool rocket = false;
  bool grenadeTip = false;
  bool drill = false;
  bool prongs = false;
  bool fins = false;
  bool vents = false;
  bool stripes = false;
  bool flame = false;
  TankPlace tank = TankPlace::None;
  int coils = 0;

  FurnitureStyle furniture = FurnitureStyle::Polymer;
  Colour accent;
  Colour glow;
};

// `design` is taken modulo the design count; the same design always gives the same weapon.
WeaponDesign DesignWeapon(int design);

}  // namespace desktop
