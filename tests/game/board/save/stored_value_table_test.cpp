// Every stored key of the list, spoiled the ways a store gets spoiled (absent, empty, of another
// kind, negative, huge, a moment far ahead or in year 1). Each row plays a saved game twice through
// the real scene with a restart: once with the spoiled value, once with the value the game says it
// uses instead. The spoiled run logs its one line, and ends with the very store of the other run.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/date_time.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/store/prefs.h"
#include "game/scene/game_session.h"
#include "game/scene/stored_keys.h"
#include "support/case_name.h"
#include "support/stored_rows.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::DateTime;
using engine::PrefValue;
using engine::TimeSpan;

// Built on first use: the engine's calendar is not ready while globals are made.
DateTime Start() { return DateTime::FromCivil(2026, 6, 1, 12, 0, 0, engine::DateTimeKind::Utc); }

// Stored moments are local time, while Start() is UTC, so the offset is added first and the sum
// converted. The result is the text a store would hold for that moment.
std::string Moment(TimeSpan fromStart) { return (Start() + fromStart).ToLocalTime().ToStoredText(); }

// One spoiled value and what the game must make of it. The test plays `stored` and `used` in
// separate games and expects the same store from both.
struct Row {
  const char* key;
  // The kind counts as much as the value. MagnetTimer holding the int 7 is refused as not being a
  // number of seconds, although 7 would be a fair time as a float, so literals in the table need
  // the right type.
  PrefValue stored;
  std::optional<PrefValue> used;  // what the game plays with instead; nullopt: as if absent
  std::string line;               // "": nothing is logged about the key
};

// Floats go through the engine's own formatting, because this text is compared with the log line,
// where another spelling of the same number would not match.
std::string Text(const PrefValue& v) {
  if (const int* i = std::get_if<int>(&v)) return std::to_string(*i);
  if (const float* f = std::get_if<float>(&v)) return engine::FormatGeneral15(*f);
  return std::get<std::string>(v);
}

// Writes the value under its own kind, without converting it, so that a text can be put where the
// game expects a number.
void Put(engine::PrefsStore& store, const std::string& key, const PrefValue& v) {
  if (const int* i = std::get_if<int>(&v)) return store.SetInt(key, *i);
  if (const float* f = std::get_if<float>(&v)) return store.SetFloat(key, *f);
  store.SetString(key, std::get<std::string>(v));
}

// A saved game past the tutorial, left ten minutes ago.
void StoreGame(engine::PrefsStore& s) {
  // Gives the game enough progress to load: a board, currencies, a level and a quit time. Any key
  // of it may be replaced by the row under test.
  s.SetInt("TutorialStep", 9);
  s.SetInt("SaveFormat", 1);
  s.SetInt("KeeperSaveExist", 1);
  s.SetString("TotalCoins", "5000");
  s.SetInt("TotalGems", 30);
  s.SetInt("TotalGold", 10);
  s.SetInt("TotalStars", 1);
  s.SetInt("LastUnlockedMinion", 7);
  s.SetInt("AllMinionsCount", 3);
  // Each pair is a minion's index and the cell it stands on. The three pairs match the
  // AllMinionsCount of 3 stored above, and the two have to change together.
  const int board[][2] = {{2, 0}, {4, 5}, {7, 10}};
  for (int i = 0; i < 3; ++i) {
    s.SetInt("AllMinionsIndexes" + std::to_string(i), board[i][0]);
    s.SetInt("AllMinionsCellsIndexes" + std::to_string(i), board[i][1]);
  }
  for (int i = 0; i < 4; ++i) s.SetInt("LockedCell_" + std::to_string(i) + "_Videos", 50);
  s.SetString("CurrLevelPoints", "12");
  s.SetInt("CurrLevel", 3);
  s.SetInt("TicketsCount", 7);
  // Ten minutes before the first start, so a row that spoils this key turns a real absence into no
  // time away.
  s.SetString("QuitTime", Moment(-TimeSpan::FromMinutes(10)));
}

using Rows = std::map<std::string, StoredRow>;

// The saved game with `key` holding `value` (or absent), played, closed, started again and closed.
Rows Play(const std::string& key, const std::optional<PrefValue>& value) {
  // Every call has a folder of its own, so the spoiled game and the expected one cannot touch each
  // other's store.
  TempDir dir;
  const fs::path file = dir.path() / engine::SqlitePrefsStore::FileName;
  {
    auto store = engine::SqlitePrefsStore::Open(file);
    StoreGame(*store);
    // Removes what StoreGame() wrote for the key, so nullopt leaves it truly absent and a value of
    // another kind does not meet the old one.
    store->DeleteKey(key);
    if (value) Put(*store, key, *value);
    EXPECT_TRUE(store->Commit());
  }
  // The second run starts from what the first one saved, which shows whether a spoiled value still
  // does harm after a restart.
  for (int run = 0; run < 2; ++run) {
    GameSession::Config config;
    config.options.headless = true;
    config.options.ads = platform::AdMode::Instant;
    config.dataDir = dir.path();
    // The same seed and the same start times in both games make their stores comparable row by
    // row. With either left to chance, they could differ for reasons unrelated to the key.
    config.seed = 7;
    // The runs start 60 seconds apart and each plays 5, so the clock moves forward across the
    // restart and the stored quit time is not ahead of the second start.
    config.start = Start() + TimeSpan::FromSeconds(60 * run);
    GameSession session(config);
    session.RunSeconds(5);
    session.Close();
  }
  return ReadStoredRows(file);
}

// Builds the full log line from the key, the value and the ending. For TicketsCount and -4 with
// the ending of Negative() it gives: Stored value "TicketsCount" = "-4" is negative; read as 0.
std::string Line(const char* key, const PrefValue& stored, const std::string& rest) {
  return "Stored value \"" + std::string(key) + "\" = \"" + Text(stored) + "\" " + rest;
}

// The closing quote is part of the search, so a line about CurrLevelPoints is not taken for one
// about CurrLevel.
bool MentionsKey(const engine::LogCapture& log, const std::string& key) {
  for (const std::string& line : log.Lines())
    if (line.starts_with("Stored value \"" + key + "\"")) return true;
  return false;
}

// GoogleTest finds this overload by the argument's type and uses it to show the row in failure
// messages, instead of the bytes of the struct.
void PrintTo(const Row& row, std::ostream* os) { *os << row.key << " = \"" << Text(row.stored) << "\""; }

class StoredValueTable : public ::testing::TestWithParam<Row> {};

TEST_P(StoredValueTable, IsLoggedOnceAndPlaysAsTheValueUsedInstead) {
  const Row& row = GetParam();
  // A misspelt key would be ignored by the game and could pass as a row that logs nothing, so the
  // key is looked up in the game's own list first.
  ASSERT_NE(FindStoredKey(row.key), nullptr) << row.key << " is not in the list of stored keys";
  Rows expected;
  {
    // This capture ends with the block, before the spoiled game starts, so the lines of the two
    // games are kept apart.
    engine::LogCapture log;
    expected = Play(row.key, row.used);
    EXPECT_FALSE(MentionsKey(log, row.key)) << "the value used instead is read quietly";
  }
  engine::LogCapture log;
  Rows played = Play(row.key, row.stored);
  // A row without a line says that the value is accepted as it stands, so even a remark about the
  // key counts as a failure.
  if (row.line.empty()) {
    EXPECT_FALSE(MentionsKey(log, row.key));
  } else {
    EXPECT_TRUE(log.Contains(row.line)) << row.line;
  }
  // The key itself may keep its spoiled text until the game next writes it; nothing else may differ.
  expected.erase(row.key);
  played.erase(row.key);
  EXPECT_EQ(played, expected);
}

// A text that is neither a number nor a moment. Under a key that holds a number it is also a value
// of the wrong kind.
const PrefValue kText = std::string("x");
const PrefValue kEmpty = std::string("");
// Finite, but far beyond the longest run of the timers it is stored in, so it must be cut and not
// refused.
const float kHugeSeconds = 1e30f;

// `used` is words and not a number, because some keys fall back to a state, such as "no free
// weapon".
std::string NotWhole(const char* key, const PrefValue& v, const char* used) {
  return Line(key, v, std::string("is not a whole number; read as ") + used);
}
std::string Negative(const char* key, int v) { return Line(key, v, "is negative; read as 0"); }
// The limit appears twice in the line, as the bound and as the wait used. For TimeToNextTicket it
// is 43200 s, which matches the 12 hours from Start() that its row gives as the value used.
std::string WaitCut(const char* key, const std::string& text, int seconds) {
  const std::string s = std::to_string(seconds);
  return Line(key, text, "ends more than " + s + " s from now; read as a wait of " + s + " s");
}
// Fits only rows that store kHugeSeconds, as that value is built into the line. The limit given
// here must equal the float in the row's `used`.
std::string TimeCut(const char* key, int longest) {
  const std::string s = std::to_string(longest);
  return Line(key, kHugeSeconds, "is longer than " + s + " s; read as " + s);
}

// Each row reads as key, spoiled value, value used instead and log line. GiftLevel 7 is played as
// 2 and logged as above 2, while ShopItemBought_2 at -4 is played as if the key were absent. The
// "0" rows of the moments log nothing, which makes "0" a valid stored value there, though not for
// QuitTime. A new row needs `used` and the line to agree, since one is checked by play and the
// other by text.
std::vector<Row> Rows_() {
  // About ten years after the start, so it lies beyond the longest wait in the table, 24 hours,
  // and is also plainly ahead of now.
  const std::string ahead = Moment(TimeSpan::FromDays(3652));
  return {
      // Counts: negative reads as 0, another kind as 0, the largest count is kept.
      {"TicketsCount", kText, 0, NotWhole("TicketsCount", kText, "0")},
      {"TicketsCount", -4, 0, Negative("TicketsCount", -4)},
      {"TicketsCount", INT_MAX, INT_MAX, ""},
      {"TotalGems", -4, 0, Negative("TotalGems", -4)},
      {"TotalGems", 12.5f, 0, NotWhole("TotalGems", 12.5f, "0")},
      {"TotalStars", -1, 0, Negative("TotalStars", -1)},
      {"TotalStars", kText, 0, NotWhole("TotalStars", kText, "0")},
      {"TotalGold", -4, 65000, Line("TotalGold", -4, "is negative; read as 65000")},
      {"PassedStormsCount", -5, 0, Negative("PassedStormsCount", -5)},
      {"PassedStormsCount", INT_MAX, INT_MAX, ""},
      {"DailyRewardCurrentDay", 1.5f, 0, NotWhole("DailyRewardCurrentDay", 1.5f, "0")},
      {"DailyRewardCurrentDay", -2, 0, Negative("DailyRewardCurrentDay", -2)},
      {"SoldWeaponsCount", -2, 0, Negative("SoldWeaponsCount", -2)},
      {"NormalWeaponsDroppedCount", kText, 0, NotWhole("NormalWeaponsDroppedCount", kText, "0")},
      {"LockedCell_1_Videos", -1, 0, Negative("LockedCell_1_Videos", -1)},
      {"Achievement_LittleFarmer_Points", kText, 0, NotWhole("Achievement_LittleFarmer_Points", kText, "0")},
      {"Achievement_LittleFarmer_Points", -5, 0, Negative("Achievement_LittleFarmer_Points", -5)},
      {"TicketsToAdd", -3, 0, Negative("TicketsToAdd", -3)},
      {"ShopItemBought_2", -4, std::nullopt, Line("ShopItemBought_2", -4, "is outside 0 to 5000; read as 1")},
      {"UpgradeFasterBoxesLevel", kText, 0, NotWhole("UpgradeFasterBoxesLevel", kText, "0")},
      {"StatsMerges", -3, 0, Negative("StatsMerges", -3)},
      {"StatsPrestiges", kText, 0, NotWhole("StatsPrestiges", kText, "0")},
      // Marks and switches.
      {"FirstVornakStart", 5, 0, Line("FirstVornakStart", 5, "is neither 0 nor 1; read as 0")},
      {"GoldPrestigeWasActivated", 2, 0, Line("GoldPrestigeWasActivated", 2, "is neither 0 nor 1; read as 0")},
      {"UserGotFreeCoinsAtLeastOnce", kText, 0, NotWhole("UserGotFreeCoinsAtLeastOnce", kText, "0")},
      {"RatePressed", kText, 0, NotWhole("RatePressed", kText, "0")},
      {"GiftLevel", 7, 2, Line("GiftLevel", 7, "is above 2; read as 2")},
      {"DailyRewardPendingCrate", 999, std::nullopt,
       Line("DailyRewardPendingCrate", 999, "is outside 0 to 504; read as no crate")},
      {"ShopFreeWeaponWaiting", kText, std::nullopt, NotWhole("ShopFreeWeaponWaiting", kText, "no free weapon")},
      {"MusicOn", kText, 0, NotWhole("MusicOn", kText, "0")},
      {"FullScreen", 3, 0, Line("FullScreen", 3, "is neither 0 nor 1; read as 0")},
      {"NumberNotation", 7, std::nullopt, Line("NumberNotation", 7, "is outside 0 to 2; read as 0")},
      // Volumes: a share from 0 to 1, else the game's own.
      {"MusicVolume", 3.5f, std::nullopt, Line("MusicVolume", 3.5f, "is outside 0 to 1; read as 0.6")},
      {"SoundVolume", kText, std::nullopt, Line("SoundVolume", kText, "is not a number; read as 1")},
      {"SimpleVersion", kText, 0, NotWhole("SimpleVersion", kText, "0")},
      // Tiers and variants.
      {"ItemsCollection", 7, 0, Line("ItemsCollection", 7, "is outside 0 to 2; read as 0")},
      {"CurrLevel", kText, 0, NotWhole("CurrLevel", kText, "0")},
      // Remaining times: another kind or negative is 0, beyond the longest run is cut to it.
      {"MagnetTimer", kHugeSeconds, 30000.f, TimeCut("MagnetTimer", 30000)},
      {"MagnetTimer", kText, 0.f, Line("MagnetTimer", kText, "is not a number of seconds; read as 0")},
      {"FasterWeaponTimer", kHugeSeconds, 30000.f, TimeCut("FasterWeaponTimer", 30000)},
      {"FasterWeaponTimer", -5.f, 0.f, Line("FasterWeaponTimer", -5.f, "is negative; read as 0")},
      {"BoostedProductionTimer", kHugeSeconds, 30000.f, TimeCut("BoostedProductionTimer", 30000)},
      {"BoostedProductionTimer", 7, 0.f, Line("BoostedProductionTimer", 7, "is not a number of seconds; read as 0")},
      // Numbers kept as text.
      {"CurrLevelPoints", kText, std::string("0"), Line("CurrLevelPoints", kText, "is not a number; read as 0")},
      {"WExp", 5, std::nullopt, Line("WExp", 5, "is not a number; read as 10")},
      {"WExp", std::string("-5"), std::string("0"), Line("WExp", std::string("-5"), "is negative; read as 0")},
      {"StatsCoinsEarned", kText, std::string("0"), Line("StatsCoinsEarned", kText, "is not a number; read as 0")},
      {"StatsCoinsEarned", std::string("-5"), std::string("0"),
       Line("StatsCoinsEarned", std::string("-5"), "is negative; read as 0")},
      {"StatsCoinsThisRun", std::string("NaN"), std::string("0"),
       Line("StatsCoinsThisRun", std::string("NaN"), "is not a finite amount; read as 0")},
      {"StatsIncomeHistory", std::string("5 x"), std::nullopt,
       Line("StatsIncomeHistory", std::string("5 x"), "is not a list of amounts; read as no income history")},
      {"StatsIncomeHistory", 5, std::nullopt,
       Line("StatsIncomeHistory", 5, "is not a text; read as no income history")},
      // Moments.
      {"QuitTime", std::string("0"), std::nullopt,
       Line("QuitTime", std::string("0"), "lies before the game started; read as no time away")},
      {"QuitTime", ahead, std::nullopt, Line("QuitTime", ahead, "lies ahead of now; read as no time away")},
      {"QuitTime", kEmpty, std::nullopt, Line("QuitTime", kEmpty, "is not a moment; read as no time away")},
      {"QuitTime", 5, std::nullopt, Line("QuitTime", 5, "is not a moment; read as no time away")},
      {"GameStartedDateTime", ahead, std::nullopt,
       Line("GameStartedDateTime", ahead, "lies ahead of now; read as now")},
      {"GameStartedDateTime", std::string("0"), std::string("0"), ""},
      {"TimeToNextTicket", ahead, Moment(TimeSpan::FromHours(12)), WaitCut("TimeToNextTicket", ahead, 43200)},
      {"TimeToNextTicket", std::string("0"), std::string("0"), ""},
      {"TimeToAllowUserWatchVideoForTicket", ahead, Moment(TimeSpan::FromHours(3)),
       WaitCut("TimeToAllowUserWatchVideoForTicket", ahead, 10800)},
      {"TimeToAllowUserWatchVideoForTicket", kText, std::nullopt,
       Line("TimeToAllowUserWatchVideoForTicket", kText, "is not a moment; read as no wait")},
      {"TimeToNextDailyReward", ahead, Moment(TimeSpan::FromHours(24)), WaitCut("TimeToNextDailyReward", ahead, 86400)},
      {"TimeToNextFreeCoins", ahead, Moment(TimeSpan::FromHours(2)), WaitCut("TimeToNextFreeCoins", ahead, 7200)},
      {"TimeToDoubleEffectEnd", kEmpty, std::nullopt,
       Line("TimeToDoubleEffectEnd", kEmpty, "is not a moment; read as no double production")},
  };
}

// GoogleTest requires every case name to be unique. Several rows share a key, and cutting at 60
// characters can make two names equal, so the row's index is added after the cut.
INSTANTIATE_TEST_SUITE_P(Keys, StoredValueTable, ::testing::ValuesIn(Rows_()), [](const auto& info) {
  return CaseName(std::string(info.param.key) + " " + Text(info.param.stored)).substr(0, 60) + "_" +
         std::to_string(info.index);
});

}  // namespace
