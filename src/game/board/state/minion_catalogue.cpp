/*
 * Produces the display names of all tiers and answers small questions about a tier number. One
 * table of 101 base names is copied unchanged for the first group and renumbered for the other
 * four. Tiers count from 0 while the names count from 1, so tier 0 is shown as number 1.
 */
#include "game/board/state/minion_catalogue.h"

#include "engine/log.h"

// The order is the tier order. The array type fixes the size: an extra entry does not compile,
// while a missing one leaves an empty name at the end.
const std::array<std::string_view, kTiersPerGroup> namesArray = {
    "1. Cold Cobra",
    "2. Revolver",
    "3. 044 Magnum",
    "4. Silent Shot",
    "5. Machine Gun",
    "6. Pump Gun",
    "7. M16",
    "8. Uzzi",
    "9. Single Boom",
    "10. Storm Gun",
    "11. Tactical Shot Gun",
    "12. Boom Launcher",
    "13. M4",
    "14. Thermal Sight Gun",
    "15. Ak-47",
    "16. FAS",
    "17. Sniper Rifle",
    "18. White Sight Rifle",
    "19. Russian Rifle Shot",
    "20. Minigun",
    "21. Heavy Machine Gun",
    "22. Rocket Launcher",
    "23. Doom Bringer",
    "24. Baretta",
    "25. AKM 7",
    "26. Power Gun",
    "27. Grenade Gun",
    "28. Snake Machine",
    "29. Destroyer",
    "30. Plasm Gun",
    "31. Killergun",
    "32. Beam Cooler",
    "33. Bullet Thucker",
    "34. Pumpkin Palooza",
    "35. SMG 3000",
    "36. String Sniper",
    "37. Green Grande",
    "38. Srurmgewehr",
    "39. Grease Gun",
    "40. Tomy Gun",
    "41. Mosin Nagant",
    "42. Shell Breaker",
    "43. Burst Buster",
    "44. M1 Carbine",
    "45. Ausf E",
    "46. AVS-36",
    "47. Double Barrel",
    "48. Magnum Basher",
    "49. Thompson M1",
    "50. Triple Action",
    "51. Amber Gun",
    "52. Aqua Marine",
    "53. Beam Driller",
    "54. Black Mamba",
    "55. Bumble Bomber",
    "56. Ember Gund",
    "57. Frost Cannon",
    "58. Green Assault",
    "59. Hornet Boomer",
    "60. Hulk Buster",
    "61. Neon Zapper",
    "62. Poison Nova",
    "63. Red Assault",
    "64. Red Flanker",
    "65. Slime Bomber",
    "66. Arma Gedon",
    "67. Bamboo Zooka",
    "68. Blue Spada",
    "69. Boom Lagoon",
    "70. Clamp Buster",
    "71. Cog Flanker",
    "72. Dragon Dogma",
    "73. Drill Panzer",
    "74. Ever Green",
    "75. Ex Battalion",
    "76. Ex Nova",
    "77. Frost Grappler",
    "78. Galax Maniac",
    "79. Glooming Emerald",
    "80. Grim Gunner",
    "81. Hornet boomer",
    "82. Hornet Strella",
    "83. Hydro Pump",
    "84. Kaiju Explosion",
    "85. Kraken Bomber",
    "86. Lava Explodia",
    "87. Mino Buster",
    "88. Predator Buster",
    "89. Raging Horn",
    "90. Raoring Tiger",
    "91. Seering Manta",
    "92. Skelletor X",
    "93. Solaire Shard",
    "94. Star Conda",
    "95. Symbiote Gunner",
    "96. Tenta Gamera",
    "97. Tera Toise",
    "98. Terra Forza",
    "99. Tri Gun",
    "100. Xeno Gunner",
    "101. Yellow Grande",
};

namespace {

// Group `group` renumbers the base names from 101 * group + 1, keeping each text after its
// first full stop.
void AppendNamesGroup(std::vector<std::string>& Names, int group) {
  // Group 1 starts at 102 and group 4 at 405, so the last name of group 4 carries number 505.
  const int firstNumber = kTiersPerGroup * group + 1;
  for (int i = 0; i < kTiersPerGroup; ++i) {
    const std::string_view base = namesArray[i];
    // The cut falls just after the full stop and keeps the space: "1. Cold Cobra" leaves " Cold
    // Cobra", which becomes "102. Cold Cobra" in group 1.
    Names.push_back(std::to_string(firstNumber + i) + "." + std::string(base.substr(base.find('.') + 1)));
  }
}

}  // namespace

void FillNamesList1(std::vector<std::string>& Names) {
  Names.insert(Names.end(), namesArray.begin(), namesArray.end());
}

// The group is fixed here, not derived from the list's length, so a call out of order puts names
// at positions that do not match their numbers.
void FillNamesList2(std::vector<std::string>& Names) { AppendNamesGroup(Names, 1); }
void FillNamesList3(std::vector<std::string>& Names) { AppendNamesGroup(Names, 2); }
void FillNamesList4(std::vector<std::string>& Names) { AppendNamesGroup(Names, 3); }
void FillNamesList5(std::vector<std::string>& Names) { AppendNamesGroup(Names, 4); }

std::vector<std::string> BuildMinionNames() {
  std::vector<std::string> Names;
  Names.reserve(kTierCount);
  FillNamesList1(Names);
  FillNamesList2(Names);
  FillNamesList3(Names);
  FillNamesList4(Names);
  FillNamesList5(Names);
  return Names;
}

// Integer division: tiers 0 to 100 give 0, tier 101 gives 1 and tier 504 gives 4.
int TierGroup(int tier) { return tier / kTiersPerGroup; }

std::optional<int> BadgeIndexForTier(int tier, int tierCount) {
  // The first 12 tiers are answered before tierCount is looked at, so they have a badge whatever
  // the count.
  if (tier >= 0 && tier < kBadgeColorCount) return tier;
  // Blocks of 12 from tier 12 on are usable only while their first tier is below the count.
  const int blockStart = tier - tier % kBadgeColorCount;
  // Tier 30 has remainder 6, so its block starts at 24 and its badge is 6. A count of 25 is enough
  // for that; with 24 the answer is nullopt. Only the block's start is compared, not the tier
  // itself.
  if (tier < 0 || blockStart >= tierCount) {
    engine::Log::Error("CellNumberColor:: wrong index, it should never happens");
    return std::nullopt;
  }
  return tier - blockStart;
}

std::string NameWithoutNumber(const std::string& name) {
  const size_t stop = name.find(". ");
  // A stop at position 0 has no digits before it, and the loop below would accept it without
  // checking anything.
  if (stop == std::string::npos || stop == 0) return name;
  // The prefix goes only when it is all digits: "24. Baretta" becomes "Baretta", while a name such
  // as "Mk. 2" comes back whole.
  for (size_t i = 0; i < stop; ++i)
    if (name[i] < '0' || name[i] > '9') return name;
  return name.substr(stop + 2);
}
