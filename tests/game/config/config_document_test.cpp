/*
 * Feeds JSON text straight into the running game's Config and checks what it then holds: the text
 * of each tuning key, the source it came from and the A/B tests that were taken. Processjson
 * merges a document into the current values, so calls within one test build on each other, and a
 * refused document leaves them as they were. The cache test goes through the file instead: it
 * saves a document, restarts the game and loads it again. The last test needs no game and pins
 * down how texts are read as booleans, integers and decimals.
 */
#include <string>

#include "engine/files.h"
#include "game/config/config.h"
#include "game/config/tuning_keys.h"
#include "support/game_fixture.h"

namespace {

using Configuration::Config;
using Configuration::TuningKeys;
using Configuration::ValueSource;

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
    // Goes through the whole table, so a document that changes a key the test did not name fails
    // here with that key's name.
    for (const auto& key : TuningKeys()) {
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
  EXPECT_EQ(Value("level_up"), "true") << "a key is matched whole, not inside another's name";
  ExpectDefaultsExcept({"interstitials_frequency", "interstitials_level_up"});
  // Without an "ABTests" entry the optional stays empty, which is a different state from a list
  // without tests.
  EXPECT_FALSE(cfg().config.aBTests.has_value());
  // Processjson was given no source here, and the key then counts as coming from a file. A key the
  // document leaves out does not count as set, even though it has a value.
  EXPECT_EQ(cfg().config.SourceOf("interstitials_frequency"), ValueSource::File);
  EXPECT_FALSE(cfg().config.SetByDocument("level_up"));
}

TEST_F(ConfigDocumentTest, TwoDocumentsLeaveTheUnionWithTheLaterWinning) {
  // Numbers and strings both end up as text, so 3 and then "4" are two values of the same key. The
  // second document does not mention flying_item_speed, so its 0.75 stays.
  ASSERT_TRUE(cfg().Processjson(R"({"DefaultValues": {"magnet_tickets_cost": 3, "flying_item_speed": 0.75}})"));
  ASSERT_TRUE(cfg().Processjson(R"({"DefaultValues": {"magnet_tickets_cost": "4"}, "ABTests": []})"));
  EXPECT_EQ(Value("magnet_tickets_cost"), "4");
  EXPECT_EQ(Value("flying_item_speed"), "0.75");
}

// A weight may be a number or a text, with a point or a comma: "12.5" and "12,5" both give 12.5.
// The comma is accepted for weights, while ReadDecimal refuses "3,6". Test C shows that "values"
// may be left out.
TEST_F(ConfigDocumentTest, TestsTakeTheirWeightsAndOnlyTheKeysATestMaySet) {
  ASSERT_TRUE(cfg().Processjson(R"({"ABTests": [
      {"id": "A", "CohortWeight": "12.5", "values": {"x2timeboost_bonus": true, "ab_test_new_users": 5, "level_up": "no"}},
      {"id": "B", "CohortWeight": "12,5", "values": {}},
      {"id": "C", "CohortWeight": 50}]})"));
  ASSERT_TRUE(cfg().config.aBTests.has_value());
  const auto& tests = *cfg().config.aBTests;
  ASSERT_EQ(tests.size(), 3u);
  EXPECT_FLOAT_EQ(tests[0].CohortWeight, 12.5f);
  EXPECT_FLOAT_EQ(tests[1].CohortWeight, 12.5f);
  EXPECT_FLOAT_EQ(tests[2].CohortWeight, 50.f);
  // A names three keys and one is kept: x2timeboost_bonus and ab_test_new_users are not for a test
  // to set.
  EXPECT_EQ(tests[0].Paramethers.size(), 1u);
  EXPECT_EQ(tests[0].Paramethers.at("level_up"), "no");
  EXPECT_EQ(cfg().TestIds(), (std::vector<std::string>{"A", "B", "C"}));

  ASSERT_TRUE(cfg().Processjson(R"({"ABTests": []})"));
  EXPECT_EQ(cfg().config.aBTests->size(), 3u) << "an empty list keeps the tests read before";
}

TEST_F(ConfigDocumentTest, TheBuiltInSpeedBoostSwitchIsNeverReadFromADocument) {
  ASSERT_TRUE(cfg().Processjson(R"({"DefaultValues": {"x2timeboost_bonus": true, "ab_test_new_users": 0}})"));
  EXPECT_EQ(Value("x2timeboost_bonus"), "false");
  // The chance for new users can be set in DefaultValues, although a test may not set it.
  EXPECT_EQ(Value("ab_test_new_users"), "0");
}

TEST_F(ConfigDocumentTest, BrokenPiecesAreLoggedAndSkippedAndTheRestApplies) {
  // The 600 is complete and the closing braces are missing. The document has to parse as a whole
  // before a value is taken, so nothing changes.
  EXPECT_FALSE(cfg().Processjson(R"({"DefaultValues": {"interstitials_frequency": 600)"));
  EXPECT_TRUE(log.Contains("Configuration document is not a JSON object; nothing changed"));
  ExpectDefaultsExcept({});

  // Once the document parses, faults are handled piece by piece: a null, an object, an unknown key
  // and a weight that is no number are each logged and dropped, while BoosterBoxTimeMax and the
  // test "Ok" beside them are taken.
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
  // The cache holds the document's own text, not a rewritten form of the values.
  EXPECT_EQ(engine::ReadFile(engine::DataFolder::File(Config::kCacheFile)), doc);
  Restart();
  Frames(1);
  ASSERT_TRUE(cfg().LoadConfigFromFile());
  EXPECT_EQ(Value("golden_weapons_box_frequency"), "7");
  // The same text counts as Cache and not File when it comes from the cache, so the origin of a
  // value can still be told after a restart.
  EXPECT_EQ(cfg().config.SourceOf("golden_weapons_box_frequency"), ValueSource::Cache);

  // Cuts the document in the middle of a key. After the restart the value is the built-in 3 again,
  // not the 7 that the earlier run had loaded.
  ASSERT_TRUE(engine::WriteFileAtomic(engine::DataFolder::File(Config::kCacheFile), R"({"DefaultValues": {"gol)"));
  Restart();
  Frames(1);
  EXPECT_FALSE(cfg().LoadConfigFromFile());
  EXPECT_TRUE(log.Contains("The cached configuration is not a usable document; ignored"));
  EXPECT_EQ(Value("golden_weapons_box_frequency"), "3");
}

// The readers take a text whole or not at all: "3.5" is not cut down to 3, an empty text is not 0,
// and "nan" is refused although C's strtod would accept it.
TEST(TuningValueReading, BooleansIntegersAndDecimalsReadTheSameEverywhere) {
  EXPECT_TRUE(Configuration::ReadBoolean("TRUE"));
  EXPECT_TRUE(Configuration::ReadBoolean("true"));
  EXPECT_FALSE(Configuration::ReadBoolean("yes"));
  EXPECT_FALSE(Configuration::ReadBoolean("no"));
  EXPECT_EQ(Configuration::ReadInteger("300"), 300);
  EXPECT_EQ(Configuration::ReadInteger("3.5"), std::nullopt);
  EXPECT_EQ(Configuration::ReadInteger(""), std::nullopt);
  EXPECT_EQ(Configuration::ReadDecimal("3.6"), 3.6);
  EXPECT_EQ(Configuration::ReadDecimal("3,6"), std::nullopt);
  EXPECT_EQ(Configuration::ReadDecimal("nan"), std::nullopt);
  // Fixes the two ends of the table, so a key put before the first or after the last shows up
  // here.
  EXPECT_EQ(TuningKeys().front().name, "interstitials_level_up");
  EXPECT_EQ(TuningKeys().back().name, "ab_test_new_users");
}

}  // namespace
