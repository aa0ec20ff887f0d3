// The tuning table itself: every row complete, its default within its bounds, and the order in which
// a document's values are applied.
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "game/config/tuning_keys.h"

namespace {

using Configuration::TuningKey;
using Configuration::TuningKeys;
using Configuration::ValueKind;

// These tests walk the table that describes each tunable key and need no running game. The first
// checks that rows are complete and unique, the second that defaults and bounds agree with the
// kind of value, the third that sorting by step gives the expected order. A new row has to pass
// them all.
TEST(TuningTable, EveryRowHasAReaderAndAReceiverButTheTwoKeysReadWhereTheyAreUsed) {
  const std::set<std::string_view> readWhereUsed{"interstitials_first_time_delay", "ab_test_new_users"};
  std::set<std::string_view> names;
  for (const TuningKey& key : TuningKeys()) {
    EXPECT_TRUE(names.insert(key.name).second) << key.name << " has two rows";
    EXPECT_NE(key.receiver.read, nullptr) << key.name;
    // Apply is missing exactly for the two names above, and the next check ties step 0 to a
    // missing apply.
    EXPECT_EQ(key.receiver.apply != nullptr, !readWhereUsed.count(key.name)) << key.name;
    EXPECT_EQ(key.receiver.step != 0, key.receiver.apply != nullptr) << key.name << " is applied at no step";
    EXPECT_FALSE(key.why.empty()) << key.name;
  }
}

TEST(TuningTable, EveryDefaultLiesWithinItsBoundsAndEveryBoundFitsItsKind) {
  for (const TuningKey& key : TuningKeys()) {
    SCOPED_TRACE(std::string(key.name));
    if (key.kind == ValueKind::Boolean) {
      EXPECT_TRUE(Configuration::ReadTrueOrFalse(key.defaultValue).has_value());
      EXPECT_EQ(Configuration::BoundsName(key), "");
      continue;
    }
    EXPECT_LE(key.least, key.greatest);
    const double largest =
        key.kind == ValueKind::Integer ? std::numeric_limits<int32_t>::max() : std::numeric_limits<float>::max();
    // For integers the lower limit is -2147483647, so the smallest int32 itself is not accepted as
    // a bound.
    EXPECT_GE(key.least, -largest);
    EXPECT_LE(key.greatest, largest);
    if (key.kind == ValueKind::Integer) {
      // The cast drops a fraction: a bound of 2.5 would become 2 and fail.
      EXPECT_EQ(key.least, static_cast<int>(key.least));
      EXPECT_EQ(key.greatest, static_cast<int>(key.greatest));
    }
    const std::optional<double> value = Configuration::ReadDecimal(key.defaultValue);
    ASSERT_TRUE(value);
    EXPECT_GE(*value, key.least);
    EXPECT_LE(*value, key.greatest);
  }
}

TEST(TuningTable, ValuesAreAppliedStepByStepWithTheEventBoxesInTheirRulesOrder) {
  int step = 0;
  std::vector<std::string_view> boxes;
  for (const TuningKey* key : Configuration::InApplicationOrder()) {
    // Equal steps may follow each other, but a step may never go down.
    EXPECT_GE(key->receiver.step, step) << key->name;
    step = key->receiver.step;
    if (step == 8) boxes.push_back(key->name);
  }
  EXPECT_EQ(Configuration::InApplicationOrder().front()->name, "interstitials_first_time_delay");
  // The two keys without a receiver have step 0 and sort first, so index 2 holds the first value
  // that is really applied.
  EXPECT_EQ(Configuration::InApplicationOrder()[2]->name, "simple_version_enabled") << "the first step";
  EXPECT_EQ(boxes, (std::vector<std::string_view>{"instant_bonus_fast_spawn", "instant_bonus_coins",
                                                  "instant_bonus_magnet", "x2timeboost_bonus"}));
}

}  // namespace
