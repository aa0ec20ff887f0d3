/*
 * Checks what the catalogue derives from a tier number: the display name, the group and the badge
 * index. Names are built group by group, 101 tiers at a time, from one base list whose numbers are
 * replaced. Badges repeat every twelve tiers and are refused, with a log line, when the tier's
 * block of twelve starts at or past the count.
 */
#include "game/board/state/minion_catalogue.h"

#include <gtest/gtest.h>

#include "engine/log.h"

namespace {

TEST(MinionCatalogue, NamesOfAllTiers) {
  const std::vector<std::string> names = BuildMinionNames();
  ASSERT_EQ(static_cast<size_t>(kTierCount), names.size());
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "1. Cold Cobra"},     {2, "3. 044 Magnum"},     {100, "101. Yellow Grande"},
      {101, "102. Cold Cobra"}, {103, "104. 044 Magnum"}, {202, "203. Cold Cobra"},
      {303, "304. Cold Cobra"}, {404, "405. Cold Cobra"}, {504, "505. Yellow Grande"},
  };
  for (const auto& [tier, name] : cases) EXPECT_EQ(name, names[tier]) << tier;
}

TEST(MinionCatalogue, EveryNameIsItsNumberAndTheBaseName) {
  const std::vector<std::string> names = BuildMinionNames();
  for (int tier = 0; tier < kTierCount; ++tier) {
    const std::string_view base = namesArray[tier % kTiersPerGroup];
    // Keeps what follows the base entry's first point, its leading space included, so tier 101
    // gives "102." plus " Cold Cobra".
    const std::string expected = std::to_string(tier + 1) + "." + std::string(base.substr(base.find('.') + 1));
    EXPECT_EQ(expected, names[tier]);
  }
}

TEST(MinionCatalogue, EachFillAppendsOneGroup) {
  std::vector<std::string> names = {"kept"};
  FillNamesList3(names);
  // The one entry already there plus the 101 names of tiers 202 to 302.
  ASSERT_EQ(102u, names.size());
  EXPECT_EQ("kept", names[0]);
  EXPECT_EQ("203. Cold Cobra", names[1]);
  EXPECT_EQ("303. Yellow Grande", names[101]);
}

TEST(MinionCatalogue, TierGroups) {
  const std::vector<std::pair<int, int>> cases = {{0, 0},   {100, 0}, {101, 1}, {201, 1}, {202, 2},
                                                  {302, 2}, {303, 3}, {403, 3}, {404, 4}, {504, 4}};
  for (const auto& [tier, group] : cases) EXPECT_EQ(group, TierGroup(tier)) << tier;
}

TEST(BadgeIndexForTier, RepeatsEveryTwelveTiers) {
  const std::vector<std::pair<int, int>> cases = {{0, 0},    {11, 11}, {12, 0},  {23, 11}, {24, 0},
                                                  {503, 11}, {504, 0}, {505, 1}, {515, 11}};
  for (const auto& [tier, badge] : cases) {
    EXPECT_EQ(badge, BadgeIndexForTier(tier, kTierCount)) << tier;
  }
  for (int tier = 0; tier < kTierCount; ++tier) {
    EXPECT_EQ(tier % 12, BadgeIndexForTier(tier, kTierCount));
  }
}

TEST(BadgeIndexForTier, BlockAtOrBeyondTheCountFails) {
  const std::string line = "CellNumberColor:: wrong index, it should never happens";
  // The start of the block decides, not the tier: 515 passes with 505 tiers because its block
  // starts at 504, while 516 starts a new one. Likewise 30 of 24 fails because its block starts at
  // 24, and 25 of 25 passes below.
  const std::vector<std::pair<int, int>> failing = {
      {516, kTierCount}, {600, kTierCount}, {-1, kTierCount}, {12, 12}, {30, 24}};
  for (const auto& [tier, count] : failing) {
    // A new capture for each case, so the comparison proves exactly one line per failure.
    engine::LogCapture log;
    EXPECT_EQ(std::nullopt, BadgeIndexForTier(tier, count)) << tier;
    EXPECT_EQ(std::vector<std::string>{line}, log.Lines()) << tier;
  }
  engine::LogCapture log;
  EXPECT_EQ(5, BadgeIndexForTier(5, 0));  // the first twelve need no block check
  EXPECT_EQ(1, BadgeIndexForTier(25, 25));
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
