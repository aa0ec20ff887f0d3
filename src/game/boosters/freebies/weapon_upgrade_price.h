#pragma once
// The price of the next level of the weapon-level upgrade, which the flying item pays a quarter of.
namespace Features::FlyingItem {

double NextWeaponLevelUpgradePrice();

}  // namespace Features::FlyingItem
