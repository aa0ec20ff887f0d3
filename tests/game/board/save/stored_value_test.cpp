// The readers of stored values, one per kind: what each gives for each way a value goes wrong, and
// the one line it logs. The keys read only when something happens in play (a discovery, a prestige,
// a round booster) rely on these readers alone.
#include "game/board/save/stored_value.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "engine/date_time.h"
#include "engine/log.h"
#include "engine/store/prefs.h"
#include "game/board/save/stored_moment.h"
#include "support/case_name.h"

namespace {

// One row of the table: store puts a value under a key, read asks one reader for that key, and
// gives and line are what must come back and be logged. The readers return different types, so
// read turns its result into text and a single test body can compare them.
struct ReadCase {
  const char* name;
  std::function<void(engine::PrefsStore&)> store;
  std::function<std::string()> read;  // what the reader gave, as text
  std::string gives;
  std::string line;  // "": nothing logged
};

// The readers are given a key but no store, so they go through whichever store engine::Prefs was
// last told to use. Each case has a store_ of its own, so no value carries over from one row to
// the next.
class StoredValueRead : public ::testing::TestWithParam<ReadCase> {
 protected:
  StoredValueRead() { engine::Prefs::Use(&store_); }
  // This body runs before store_ is destroyed, so Prefs is not left pointing at a dead store when
  // the next test begins.
  ~StoredValueRead() override { engine::Prefs::Use(nullptr); }
  engine::MemoryPrefsStore store_;
};

TEST_P(StoredValueRead, GivesItsValueAndLogsOneLine) {
  const ReadCase& c = GetParam();
  c.store(store_);
  // Opened after the value is stored, so a line logged while storing it is not counted as the
  // reader's.
  engine::LogCapture log;
  EXPECT_EQ(c.read(), c.gives);
  if (c.line.empty()) {
    // The message after << is built only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
  } else {
    // The whole list is compared, so a second line fails the case just as a wrong one does.
    EXPECT_EQ(log.Lines(), std::vector<std::string>{c.line});
  }
}

// A bool passed here becomes 1 or 0, which is why has_value() on an empty wait shows as "0" in the
// table.
std::string Str(int32_t v) { return std::to_string(v); }

// A count or a number of seconds past its top gives the top itself: GiftLevel 9 with a top of 2
// reads as 2, and 1e30 seconds with a longest of 600 reads as 600. The other wrong values give a
// fallback: tier 600, outside 0 to 504, reads as 0 and not as 504. The logged 1.00000001504747E+30
// is the float 1e30f widened to double and written with 15 digits. Results such as 0.000000 come
// from std::to_string, which prints six decimals.
INSTANTIATE_TEST_SUITE_P(
    Kinds, StoredValueRead,
    ::testing::Values(
        ReadCase{"AbsentCountIsQuiet", [](auto&) {}, [] { return Str(ReadStoredCount("RoundBoosterNumber")); }, "0",
                 ""},
        ReadCase{"NegativeCount", [](auto& s) { s.SetInt("RoundBoosterNumber", -3); },
                 [] { return Str(ReadStoredCount("RoundBoosterNumber")); }, "0",
                 "Stored value \"RoundBoosterNumber\" = \"-3\" is negative; read as 0"},
        ReadCase{"LargestCountIsKept", [](auto& s) { s.SetInt("UpgradePrestigesCounter", INT_MAX); },
                 [] { return Str(ReadStoredCount("UpgradePrestigesCounter")); }, Str(INT_MAX), ""},
        ReadCase{"CountAboveItsTop", [](auto& s) { s.SetInt("GiftLevel", 9); },
                 [] { return Str(ReadStoredCount("GiftLevel", 2)); }, "2",
                 "Stored value \"GiftLevel\" = \"9\" is above 2; read as 2"},
        ReadCase{"CountAsDecimal", [](auto& s) { s.SetFloat("DailyRewardCurrentDay", 2.5f); },
                 [] { return Str(ReadStoredCount("DailyRewardCurrentDay")); }, "0",
                 "Stored value \"DailyRewardCurrentDay\" = \"2.5\" is not a whole number; read as 0"},
        ReadCase{"FlagOfAnotherValue", [](auto& s) { s.SetInt("WeaponBoxUsedBefore", 2); },
                 [] { return Str(ReadStoredFlag("WeaponBoxUsedBefore")); }, "0",
                 "Stored value \"WeaponBoxUsedBefore\" = \"2\" is neither 0 nor 1; read as 0"},
        ReadCase{"FlagAsText", [](auto& s) { s.SetString("HideKnownWeapon", "yes"); },
                 [] { return Str(ReadStoredFlag("HideKnownWeapon")); }, "0",
                 "Stored value \"HideKnownWeapon\" = \"yes\" is not a whole number; read as 0"},
        ReadCase{"TierOutsideTheCatalogue", [](auto& s) { s.SetInt("HighestMinionLevelEvenReached", 600); },
                 [] { return Str(ReadStoredIntInRange("HighestMinionLevelEvenReached", 0, 504, 0)); }, "0",
                 "Stored value \"HighestMinionLevelEvenReached\" = \"600\" is outside 0 to 504; read as 0"},
        ReadCase{"TextOfAnotherKind", [](auto& s) { s.SetInt("ABTEST", 3); },
                 [] { return ReadStoredText("ABTEST", "none"); }, "none",
                 "Stored value \"ABTEST\" = \"3\" is not a text; read as \"none\""},
        ReadCase{"SecondsNotANumber", [](auto& s) { s.SetString("MagnetTimer", "lots"); },
                 [] { return std::to_string(ReadStoredSeconds("MagnetTimer", 600)); }, "0.000000",
                 "Stored value \"MagnetTimer\" = \"lots\" is not a number of seconds; read as 0"},
        ReadCase{"SecondsBeyondTheLongest", [](auto& s) { s.SetFloat("MagnetTimer", 1e30f); },
                 [] { return std::to_string(ReadStoredSeconds("MagnetTimer", 600)); }, "600.000000",
                 "Stored value \"MagnetTimer\" = \"1.00000001504747E+30\" is longer than 600 s; read as 600"},
        ReadCase{"NumberTextOfAnotherKind", [](auto& s) { s.SetInt("CurrLevelPoints", 12); },
                 [] { return std::to_string(ReadStoredNumberText("CurrLevelPoints", 0)); }, "0.000000",
                 "Stored value \"CurrLevelPoints\" = \"12\" is not a number; read as 0"},
        ReadCase{"MomentUnreadable", [](auto& s) { s.SetString("TimeToNextTicket", "soon"); },
                 [] { return Str(ReadStoredWaitEnd("TimeToNextTicket", engine::TimeSpan::FromHours(12)).has_value()); },
                 "0", "Stored value \"TimeToNextTicket\" = \"soon\" is not a moment; read as no wait"}),
    [](const auto& info) { return CaseName(info.param.name); });

// The longest wait allowed here is 12 hours, which is the 43200 s of the log line (12 * 3600). An
// end in 2099 lies past it, so the reader gives an end 12 hours from now and also replaces the
// stored text.
TEST(StoredWait, AnEndBeyondTheLongestWaitIsCutAndWrittenBack) {
  engine::MemoryPrefsStore store;
  engine::Prefs::Use(&store);
  // Kept in a variable because the log line quotes the text as it stood before the cut, which the
  // store no longer holds after the read.
  const std::string far = engine::DateTime::FromCivil(2099, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc).ToStoredText();
  store.SetString("TimeToNextTicket", far);
  engine::LogCapture log;
  const std::optional<engine::DateTime> end = ReadStoredWaitEnd("TimeToNextTicket", engine::TimeSpan::FromHours(12));
  ASSERT_TRUE(end);
  // The clock is read again here, after the reader used it, so the time left may already be
  // slightly under 12 hours; hence an upper bound and not an equality.
  EXPECT_LE((*end - engine::Clock::Current().Now()).TotalHours(), 12.0);
  EXPECT_EQ(store.GetString("TimeToNextTicket", ""), end->ToStoredText()) << "written back";
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"Stored value \"TimeToNextTicket\" = \"" + far +
                                                  "\" ends more than 43200 s from now; read as a wait of 43200 s"});
  // Emptied so that only the second read counts. That read finds the shortened end, which is
  // within 12 hours, and has nothing to report.
  log.Clear();
  ReadStoredWaitEnd("TimeToNextTicket", engine::TimeSpan::FromHours(12));
  EXPECT_TRUE(log.Lines().empty()) << "the cut is not repeated";
  engine::Prefs::Use(nullptr);
}

// A plain int sum past either end would be undefined behaviour; the checks cover the bottom end as
// well as the top.
TEST(SaturatingAdd, StopsAtTheTopOfItsType) {
  EXPECT_EQ(SaturatingAdd(INT_MAX, 1), INT_MAX);
  // Near the top but still in range the sum stays exact: -5 + 3 leaves INT_MAX - 2.
  EXPECT_EQ(SaturatingAdd(INT_MAX - 5, 3), INT_MAX - 2);
  EXPECT_EQ(SaturatingAdd(INT_MIN, -1), INT_MIN);
}

}  // namespace
