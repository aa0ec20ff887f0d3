#include "game/progression/upgrades/upgrade_economy.h"

using Upgrades::Currency;

const std::array<UpgradeEconomyRow, kUpgradePositions>& UpgradeEconomy() {
  // Prices are in the row's currency. Coin rows start below a minute of early production and grow
  // more slowly than the weapons' own x3.2 per tier, so each tier reached buys a few levels.
  static const std::array<UpgradeEconomyRow, kUpgradePositions> rows{{
      // 2.9 s at the last level: a drop still reads as a drop, not a stream.
      {"FASTER WEAPON DROP", "Weapons drop more often", "icon_clock", 500, 3.2, 51, Currency::Coins},
      // x4.5 a level against the weapons' x3.2 a tier: each level costs 1.4 times more of the income it
      // raises, so a run slows as it climbs and gun parts and tanks carry it on. 466 levels: the last
      // price a double holds (drops up to tier 465; merges reach the last tiers).
      {"BETTER WEAPON DROP", "Drops start one tier higher", "crate_golden", 2500, 4.5, 466, Currency::Coins},
      // 0.1 per level: 10 % of merges pay an X-coin at the last level.
      {"MORE X-COINS", "X-coins from merges", "xcoin", 1500, 3, 100, Currency::Coins},
      // 5 + 0.5 per level: one drop in two is doubled at the last level.
      {"DOUBLE WEAPON DROP", "A second weapon drops", "icon_double", 800, 3, 91, Currency::Coins},
      // 5 + 1 per level: one new weapon in two skips a tier at the last level.
      {"EXTRA TIER WEAPON", "New weapons one tier higher", "icon_arrow_up", 1200, 3.4, 46, Currency::Coins},
      // 10 % + 1 per level: the whole production while away at the last level.
      {"OFFLINE PRODUCTION", "Coins while you are away", "icon_moon", 5000, 2.8, 91, Currency::Coins},
      // 5 + 2 per level: nearly one drop in two pays an X-coin at the last level.
      {"X-COINS FROM DROPS", "X-coins from weapon drops", "xcoin", 10, 1.3, 21, Currency::Gems},
      {"BETTER BOOST", "More gun parts from a prestige", "gunparts", 20, 1.15, 101, Currency::Gems},
      // x1.05 per level up to x3.
      {"MORE GUN PARTS", "Gun parts multiplier", "gunparts", 25, 1.2, 41, Currency::Gems},
      // 2 h + 30 min per level: 12 h away are paid at the last level.
      {"LONGER OFFLINE", "Longer paid time away", "icon_clock", 15, 1.35, 21, Currency::Gems},
      // -6 s per level: storms every minute at the last level, never at zero or less.
      {"MORE STORMS", "Storms come sooner", "icon_storm", 20, 1.3, 21, Currency::Gems},
      // +20 % production per level, at the configured x3 cost factor.
      {"PROFIT", "More coins from every weapon", "coin", 1000, 3, 101, Currency::Coins},
  }};
  return rows;
}
