/*
 * Feeds documents as text to the running game's configuration and checks what it keeps: the value
 * of each key, where it came from, the list of tests and the log lines. Reading has two levels of
 * failure. A document that is malformed or over a limit is refused whole and changes nothing,
 * while a bad entry in a sound document is skipped with a line and its neighbours still count.
 * Accepted documents add up in one configuration until a restart. The last tests check the
 * functions that turn texts into values, with no game running.
 */
#include <map>
#include <string>
#include <vector>

#include "engine/files.h"
#include "game/config/config.h"
#include "game/config/document_reader.h"
#include "game/config/tuning_keys.h"
#include "support/game_fixture.h"

namespace {

using Configuration::Config;
using Configuration::kMaxDocumentBytes;
using Configuration::kMaxTests;
using Configuration::kMaxTextChars;
using Configuration::TuningKeys;
using Configuration::ValueSource;

// Each test works on the configuration of a freshly started game, with every key at its built-in
// text. Calls within a test share that configuration, so a second document is read on top of the
// first.
class ConfigDocumentTest : public GameFixture {
 protected:
  void SetUp() override {
    StartPastTutorial();
    Frames(1);
  }
  Config& cfg() { return *Config::Instance(); }
  std::string Value(const char* key) { return cfg().config.GetValue(key); }
  // Every key still at its built-in text, except the ones named.
  void ExpectDefaultsExcept(std::initializer_list<std::string_view> changed) {
    for (const auto& key : TuningKeys()) {
      // A named key is left unchecked here, not required to differ, so the caller has to check its
      // new value itself.
      if (std::find(changed.begin(), changed.end(), key.name) != changed.end()) continue;
      EXPECT_EQ(cfg().config.GetValue(key.name), key.defaultValue) << key.name;
    }
  }
};

TEST_F(ConfigDocumentTest, DefaultValuesChangeOnlyTheKeysTheyName) {
  ASSERT_TRUE(
      cfg().Processjson(R"({"DefaultValues": {"interstitials_frequency": 600, "interstitials_level_up": false}})"));
  EXPECT_EQ(Value("interstitials_frequency"), "600");
  EXPECT_EQ(Value("interstitials_level_up"), "false");
  // The name level_up is also the end of interstitials_level_up, which this document sets to
  // false. A search for part of a name would have changed both.
  EXPECT_EQ(Value("level_up"), "true") << "a key is matched whole, not inside another's name";
  ExpectDefaultsExcept({"interstitials_frequency", "interstitials_level_up"});
  EXPECT_FALSE(cfg().config.aBTests.has_value());
  EXPECT_EQ(cfg().config.SourceOf("interstitials_frequency"), ValueSource::File);
  EXPECT_FALSE(cfg().config.SetByDocument("level_up"));
}

TEST_F(ConfigDocumentTest, TwoDocumentsLeaveTheUnionWithTheLaterWinning) {
  ASSERT_TRUE(cfg().Processjson(R"({"DefaultValues": {"magnet_tickets_cost": 3, "flying_item_speed": 0.75}})"));
  // The same key comes first as the number 3 and then as the text "4"; either form is accepted.
  // flying_item_speed is not mentioned again and keeps its 0.75.
  ASSERT_TRUE(cfg().Processjson(R"({"DefaultValues": {"magnet_tickets_cost": "4"}, "ABTests": []})"));
  EXPECT_EQ(Value("magnet_tickets_cost"), "4");
  EXPECT_EQ(Value("flying_item_speed"), "0.75");
}

TEST_F(ConfigDocumentTest, TestsTakeTheirWeightsAndOnlyTheKeysATestMaySet) {
  // A weight may be a number or a text, with a point or a comma: "12.5" and "12,5" both give 12.5.
  // Of test A's three values two are keys a test may not set, so only level_up stays. Test C shows
  // that the values may be left out altogether.
  ASSERT_TRUE(cfg().Processjson(R"({"ABTests": [
      {"id": "A", "CohortWeight": "12.5", "values": {"x2timeboost_bonus": true, "ab_test_new_users": 5, "level_up": "no"}},
      {"id": "B", "CohortWeight": "12,5", "values": {}},
      {"id": "C", "CohortWeight": 50}]})"));
  ASSERT_TRUE(cfg().config.aBTests.has_value());
  const auto& tests = *cfg().config.aBTests;
  // Fatal, because the checks below index the list.
  ASSERT_EQ(tests.size(), 3u);
  EXPECT_FLOAT_EQ(tests[0].CohortWeight, 12.5f);
  EXPECT_FLOAT_EQ(tests[1].CohortWeight, 12.5f);
  EXPECT_FLOAT_EQ(tests[2].CohortWeight, 50.f);
  EXPECT_EQ(tests[0].Paramethers.size(), 1u);
  EXPECT_EQ(tests[0].Paramethers.at("level_up"), "no");
  EXPECT_EQ(cfg().TestIds(), (std::vector<std::string>{"A", "B", "C"}));

  ASSERT_TRUE(cfg().Processjson(R"({"ABTests": []})"));
  EXPECT_EQ(cfg().config.aBTests->size(), 3u) << "an empty list keeps the tests read before";
}

TEST_F(ConfigDocumentTest, TheBuiltInSpeedBoostSwitchIsNeverReadFromADocument) {
  // The first key is ignored even with a valid value and keeps its built-in "false". The second
  // shows that 0 is a real setting and is not taken for a missing one.
  ASSERT_TRUE(cfg().Processjson(R"({"DefaultValues": {"x2timeboost_bonus": true, "ab_test_new_users": 0}})"));
  EXPECT_EQ(Value("x2timeboost_bonus"), "false");
  EXPECT_EQ(Value("ab_test_new_users"), "0");
}

TEST_F(ConfigDocumentTest, BrokenPiecesAreLoggedAndSkippedAndTheRestApplies) {
  // The text stops before its closing braces. It is 49 characters long, so the error is reported
  // at column 50, one past the end. The 600 had been read by then and must still not be kept.
  EXPECT_FALSE(cfg().Processjson(R"({"DefaultValues": {"interstitials_frequency": 600)"));
  EXPECT_TRUE(
      log.Contains("Configuration document refused: not JSON at line 1, column 50: syntax error while "
                   "parsing object - unexpected end of input; expected '}'; nothing changed"));
  ExpectDefaultsExcept({});

  // Four different faults sit beside good entries in one document: a null, an object, an unknown
  // key and a weight that is a word. BoosterBoxTimeMax and the test "Ok" must come through.
  ASSERT_TRUE(cfg().Processjson(R"({"DefaultValues": {"banner_enabled": null, "BoosterBoxTimeMin": {"a": 1},
      "no_such_key": 1, "BoosterBoxTimeMax": 150},
      "ABTests": [{"id": "W", "CohortWeight": "lots"}, {"id": "Ok", "CohortWeight": 10}]})"));
  EXPECT_EQ(Value("BoosterBoxTimeMax"), "150");
  ExpectDefaultsExcept({"BoosterBoxTimeMax"});
  EXPECT_TRUE(log.Contains("Configuration: DefaultValues \"banner_enabled\" skipped: its value is null"));
  EXPECT_TRUE(log.Contains("Configuration: DefaultValues \"BoosterBoxTimeMin\" skipped: its value is object"));
  EXPECT_TRUE(log.Contains("Configuration: DefaultValues \"no_such_key\" skipped: not a known key"));
  EXPECT_TRUE(log.Contains("Configuration: A/B test \"W\" skipped: its CohortWeight is not a number"));
  EXPECT_EQ(cfg().TestIds(), (std::vector<std::string>{"Ok"}));
}

TEST_F(ConfigDocumentTest, TheCacheKeepsTheDocumentForTheNextStart) {
  EXPECT_FALSE(cfg().LoadConfigFromFile()) << "nothing cached yet";
  const std::string doc = R"({"DefaultValues": {"golden_weapons_box_frequency": 7}})";
  cfg().SaveConfigToFile(doc);
  // The cache holds the document's own bytes, not a rewritten form.
  EXPECT_EQ(engine::ReadFile(engine::DataFolder::File(Config::kCacheFile)), doc);
  // The restart gives a new configuration, so the 7 read below can come only from the cached file.
  Restart();
  Frames(1);
  ASSERT_TRUE(cfg().LoadConfigFromFile());
  EXPECT_EQ(Value("golden_weapons_box_frequency"), "7");
  EXPECT_EQ(cfg().config.SourceOf("golden_weapons_box_frequency"), ValueSource::Cache);

  const std::filesystem::path cache = engine::DataFolder::File(Config::kCacheFile);
  // Puts a cut-off document in place of the cache. The load has to fail like that of any other
  // broken document and leave the built-in 3, not the 7 from before.
  ASSERT_TRUE(engine::WriteFileAtomic(cache, R"({"DefaultValues": {"gol)"));
  Restart();
  Frames(1);
  // The whole log is compared below, so the lines written while starting have to go first.
  log.Clear();
  EXPECT_FALSE(cfg().LoadConfigFromFile());
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"Configuration document " + cache.string() +
                                                  " refused: not JSON at line 1, column 24: syntax error while "
                                                  "parsing object key - invalid string: missing closing quote; "
                                                  "nothing changed"});
  EXPECT_EQ(Value("golden_weapons_box_frequency"), "3");
}

// Each document is refused whole with one line that names its file and says why; nothing of it is read.
TEST_F(ConfigDocumentTest, AHostileDocumentIsRefusedWholeWithOneLine) {
  const std::string good = R"("DefaultValues": {"interstitials_frequency": 600})";
  // Returns a piece to append after the default values, hence the comma it starts with. Ids run
  // T0, T1, T2; secondId replaces the second one, so tests(3, "T0") gives T0, T0, T2.
  const auto tests = [](size_t count, const char* secondId = nullptr) {
    std::string list;
    for (size_t i = 0; i < count; ++i)
      list += std::string(i ? ", " : "") + R"({"id": ")" + (i == 1 && secondId ? secondId : "T" + std::to_string(i)) +
              R"(", "CohortWeight": 1})";
    return R"(, "ABTests": [)" + list + "]";
  };
  // One character over the limit: 257 against 256.
  const std::string longText(kMaxTextChars + 1, 'x');
  struct Case {
    const char* name;
    std::string text;
    std::string reason;
  };
  const Case cases[] = {
      {"over a mebibyte", "{" + good + "}" + std::string(kMaxDocumentBytes, ' '), "it is over 1048576 bytes"},
      {"too many tests", "{" + good + tests(kMaxTests + 1) + "}", "it has 101 A/B tests, over 100"},
      {"a text too long", R"({"DefaultValues": {"interstitials_frequency": 600, "level_up": ")" + longText + "\"}}",
       R"(the text under "level_up" has 257 characters, over 256)"},
      {"a NUL and bytes after the value", "{" + good + "}" + std::string("\0garbage", 8),
       "not JSON at line 1, column 52: a NUL byte"},
      {"a second value after the first", "{" + good + R"(} {"x": 1})",
       "not JSON at line 1, column 53: syntax error while parsing value - unexpected '{'; expected end of input"},
      {"a key twice", R"({"DefaultValues": {"interstitials_frequency": 600, "interstitials_frequency": 700}})",
       R"(the key "interstitials_frequency" appears twice in one object)"},
      {"a second block of default values", "{" + good + ", " + good + "}",
       R"(the key "DefaultValues" appears twice in one object)"},
      {"a test id twice", "{" + good + tests(3, "T0") + "}", R"(the A/B test id "T0" appears twice)"},
      {"a number beyond a double", "{\n" + good + ",\n \"x\": 1e400}",
       "not JSON at line 3, column 11: number overflow parsing '1e400'"},
      {"a byte that is not UTF-8", "{" + good + ", \"x\": \"\xff\"}",
       "not JSON at line 1, column 59: syntax error while parsing value - invalid string: ill-formed UTF-8 byte"},
      {"not an object", "[{" + good + "}]", "not a JSON object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    EXPECT_FALSE(cfg().Processjson(c.text, ValueSource::File, "/data/doc.json"));
    // Compares the full log, so a second line about the same document fails too.
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Configuration document /data/doc.json refused: " + c.reason +
                                                    "; nothing changed"});
    // The cases share one configuration without a restart; this check after each one shows which
    // document left something behind.
    ExpectDefaultsExcept({});
    EXPECT_FALSE(cfg().config.aBTests.has_value());
  }
}

TEST_F(ConfigDocumentTest, ADocumentJustWithinEveryLimitIsRead) {
  std::string accents;
  // Each é takes two bytes in UTF-8, so this text has 256 characters in 512 bytes. It is accepted
  // only if the limit counts characters.
  for (size_t i = 0; i < kMaxTextChars; ++i) accents += "é";
  std::string list;
  for (size_t i = 0; i < kMaxTests; ++i)
    list += std::string(i ? ", " : "") + R"({"id": "T)" + std::to_string(i) + R"(", "CohortWeight": 1})";
  std::string document = R"({"DefaultValues": {"interstitials_frequency": 600}, "note": ")" + accents +
                         R"(", "ABTests": [)" + list + "]}\n";
  // Pads the document to exactly the greatest size allowed. The text so far must be shorter than
  // that, or the unsigned subtraction would wrap round.
  document += std::string(kMaxDocumentBytes - document.size(), ' ');
  ASSERT_TRUE(cfg().Processjson(document));
  EXPECT_EQ(Value("interstitials_frequency"), "600");
  EXPECT_EQ(cfg().config.aBTests->size(), kMaxTests);
}

// A boolean takes true or false in either letter case; any other value of any key that is not of its
// kind is logged and kept out, so neither the cache nor the dump ever shows it.
TEST_F(ConfigDocumentTest, AValueNotOfItsKindIsLoggedAndNotKept) {
  // The overflowing 1e400 is a string here, so only its key is skipped; as a bare JSON number it
  // would make the whole document fail. 2147483648 is one more than an int can hold.
  ASSERT_TRUE(cfg().Processjson(R"({"DefaultValues": {"banner_enabled": "maybe", "golden_weapons_box": "False",
      "interstitials_upgrade": "TRUE", "instant_bonus_coins": 1, "flying_item_speed": "1e400",
      "interstitials_frequency": 2.5, "super_upgrade_power": 2147483648, "level_up": "no"},
      "ABTests": [{"id": "A", "CohortWeight": 50, "values": {"extend_bonus_for_rv": "yes", "magnet_tickets_cost": 2}}]})"));
  // The text is kept in the letter case it was written in; the case is ignored only when the value
  // is read as a switch.
  EXPECT_EQ(Value("golden_weapons_box"), "False");
  EXPECT_EQ(Value("interstitials_upgrade"), "TRUE");
  EXPECT_EQ(Value("level_up"), "no") << "any text but true turns levels off, so it is kept";
  ExpectDefaultsExcept({"golden_weapons_box", "interstitials_upgrade", "level_up"});
  for (const char* key :
       {"banner_enabled", "instant_bonus_coins", "flying_item_speed", "interstitials_frequency", "super_upgrade_power"})
    EXPECT_FALSE(cfg().config.SetByDocument(key)) << key;
  // A test's values pass the same check of kind as the default values: "yes" is dropped and the
  // number 2 stays, as text.
  EXPECT_EQ(cfg().config.aBTests->front().Paramethers,
            (std::map<std::string, std::string, std::less<>>{{"magnet_tickets_cost", "2"}}));
  for (const char* line : {
           R"(Configuration: "banner_enabled" = "maybe" is not true or false; left unchanged)",
           R"(Configuration: "instant_bonus_coins" = "1" is not true or false; left unchanged)",
           R"(Configuration: "flying_item_speed" = "1e400" is not a number; left unchanged)",
           R"(Configuration: "interstitials_frequency" = "2.5" is not a whole number; left unchanged)",
           R"(Configuration: "super_upgrade_power" = "2147483648" is not a whole number; left unchanged)",
           R"(Configuration: "extend_bonus_for_rv" = "yes" is not true or false; left unchanged)",
       })
    EXPECT_EQ(log.Count(line), 1u) << line;
}

TEST(TuningValueReading, BooleansIntegersAndDecimalsReadTheSameEverywhere) {
  EXPECT_TRUE(Configuration::ReadBoolean("TRUE"));
  EXPECT_TRUE(Configuration::ReadBoolean("true"));
  // ReadBoolean answers only whether the text is true, so "yes" and "no" give the same false.
  // Telling a false from an unreadable text takes ReadTrueOrFalse.
  EXPECT_FALSE(Configuration::ReadBoolean("yes"));
  EXPECT_FALSE(Configuration::ReadBoolean("no"));
  EXPECT_EQ(Configuration::ReadInteger("300"), 300);
  EXPECT_EQ(Configuration::ReadInteger("3.5"), std::nullopt);
  EXPECT_EQ(Configuration::ReadInteger(""), std::nullopt);
  EXPECT_EQ(Configuration::ReadDecimal("3.6"), 3.6);
  // A comma is refused here, although a test's CohortWeight accepts one.
  EXPECT_EQ(Configuration::ReadDecimal("3,6"), std::nullopt);
  EXPECT_EQ(Configuration::ReadDecimal("nan"), std::nullopt);
  // Pins both ends of the table, which other code walks in order.
  EXPECT_EQ(TuningKeys().front().name, "interstitials_level_up");
  EXPECT_EQ(TuningKeys().back().name, "ab_test_new_users");
}

TEST(TuningValueReading, ABooleanIsTrueOrFalseAndADecimalFitsAFloat) {
  using Configuration::OfItsKind;
  using Configuration::ValueKind;
  EXPECT_EQ(Configuration::ReadTrueOrFalse("False"), false);
  EXPECT_EQ(Configuration::ReadTrueOrFalse("TRUE"), true);
  // The empty result is a third answer, which lets a caller leave a component alone instead of
  // switching it off.
  EXPECT_EQ(Configuration::ReadTrueOrFalse("maybe"), std::nullopt);
  EXPECT_EQ(Configuration::ReadTrueOrFalse("1"), std::nullopt);
  // The greatest float is about 3.403e38, so 3.4e38 fits and 3.5e38 does not, although a double
  // holds both.
  EXPECT_TRUE(OfItsKind(ValueKind::Decimal, "3.4e38"));
  EXPECT_FALSE(OfItsKind(ValueKind::Decimal, "3.5e38"));
  // The least int is accepted and the first number above the greatest one is refused.
  EXPECT_TRUE(OfItsKind(ValueKind::Integer, "-2147483648"));
  EXPECT_FALSE(OfItsKind(ValueKind::Integer, "2147483648"));
  EXPECT_FALSE(OfItsKind(ValueKind::Boolean, "yes"));
}

}  // namespace
