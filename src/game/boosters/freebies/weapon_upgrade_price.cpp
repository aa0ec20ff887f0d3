#include "game/boosters/freebies/weapon_upgrade_price.h"

#include "engine/prefs.h"

namespace Features::FlyingItem {

namespace {
// Until the upgrades are in the game, the weapon-level upgrade's price rule is read here from its
// stored level: its base price, multiplied once per level.
constexpr const char* kLevelKey = "UpgradeBetterBoxesLevel";
constexpr double kBasePrice = 5000;
constexpr double kPriceMultiplier = 3.6;
}  // namespace

double NextWeaponLevelUpgradePrice() {
  double price = kBasePrice;
  for (int level = engine::Prefs::GetInt(kLevelKey, 0); level > 0; --level) price *= kPriceMultiplier;
  return price;
}

}  // namespace Features::FlyingItem
