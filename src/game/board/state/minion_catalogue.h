// Fixed catalogue data of the weapon tiers: count, groups, display names and badge colours.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kTierCount = 505;
inline constexpr int kTiersPerGroup = 101;
inline constexpr int kBadgeColorCount = 12;

// The base names "1. Cold Cobra" to "101. Yellow Grande"; each group of tiers repeats them.
extern const std::array<std::string_view, kTiersPerGroup> namesArray;

// Each appends one group of 101 names; called in order 1 to 5 on an empty list they give the
// names of all tiers.
void FillNamesList1(std::vector<std::string>& Names);
void FillNamesList2(std::vector<std::string>& Names);
void FillNamesList3(std::vector<std::string>& Names);
void FillNamesList4(std::vector<std::string>& Names);
void FillNamesList5(std::vector<std::string>& Names);

std::vector<std::string> BuildMinionNames();

// A tier's name as a label beside its number: "3. 044 Magnum" reads "044 Magnum", so the number
// and the name do not run together into what looks like a decimal.
std::string NameWithoutNumber(const std::string& name);

// 0 normal, 1 bronze, 2 silver, 3 gold, 4 diamond.
int TierGroup(int tier);

// Index into the 12 badge images behind a tier number, or nullopt (logged) when the tier's
// block of 12 starts at or beyond `tierCount`.
std::optional<int> BadgeIndexForTier(int tier, int tierCount);
