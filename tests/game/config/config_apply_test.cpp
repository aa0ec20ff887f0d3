// Documents in the data folder reach the running scene's components: only the keys they set, the
// simplified scene only when a document asks for it, unreadable values left alone with one line.
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/files.h"
#include "game/boosters/double_production/double_coins_production.h"
#include "game/boosters/event_boxes/boxes_spawner.h"
#include "game/boosters/timed_boosts/disco_bomb_spawner.h"
#include "game/config/config.h"
#include "game/config/config_dump.h"
#include "game/config/config_handler.h"
#include "game/config/simple_version.h"
#include "game/config/tuning_keys.h"
#include "game/monetisation/interstitials_manager.h"
#include "game/progression/levels/levels_manager.h"
#include "game/progression/upgrades/super_upgrade.h"
#include "game/progression/upgrades/upgrade_base.h"
#include "game/progression/upgrades/upgrades_manager.h"
#include "game/scene/main_scene.h"
#include "support/game_fixture.h"

namespace {

using Configuration::ConfigHandler;
using Configuration::TuningKeys;
using GameEvents::EventType;

// Each test follows one order: write the document, start or restart, run three frames, then read
// the components. Values are looked up afresh through the accessors because a restart or a change
// of scene replaces the components.
class ConfigApplyTest : public GameFixture {
 protected:
  // Opening the stream truncates the old file, so each call replaces the whole document. The
  // temporary stream closes at the end of the statement, which puts the text on disk before the
  // game starts.
  void WriteDocument(const std::string& text) { std::ofstream(dir.path() / "config.json") << text; }
  // The game of a returning player with `document` in the data folder, past the frames that apply it.
  void StartWith(const std::string& document) {
    // An empty string means that no file is written at all, which is a different case from an
    // empty document.
    if (!document.empty()) WriteDocument(document);
    StartPastTutorial();
    Frames(3);
  }
  ConfigHandler& handler() { return *scene().FindDeep("Config")->GetComponent<ConfigHandler>(); }
  // The snapshot holds what the components have, not what the configuration holds. Comparing two
  // whole maps catches a change to a key the test never mentions. A key whose component is not in
  // the scene gives an empty text.
  std::map<std::string, std::string> ReceiverValues() {
    std::map<std::string, std::string> values;
    for (const auto& key : TuningKeys()) values[std::string(key.name)] = handler().ReceiverValue(key.name);
    return values;
  }
  static std::string EveryKeyAtItsDefault() {
    nlohmann::ordered_json defaults;
    // Defaults are texts in the table, so numbers and switches alike go into the document as JSON
    // strings.
    for (const auto& key : TuningKeys()) defaults[std::string(key.name)] = key.defaultValue;
    return nlohmann::ordered_json{{"DefaultValues", defaults}}.dump();
  }
  // Numbers are compared by value, so "2" equals "2.0" and the rounding of a float to text does
  // not matter within one millionth. If either side is not a number, as with "true", the texts
  // must match exactly.
  static bool SameValue(const std::string& a, std::string_view b) {
    const auto x = Configuration::ReadDecimal(a), y = Configuration::ReadDecimal(b);
    if (x && y) return std::abs(*x - *y) < 1e-6;
    return a == b;
  }
  static double PriceFactor(size_t position) {
    return UpgradesManager::Instance()->Upgrades[position]->PriceMultiplier;
  }
};

TEST_F(ConfigApplyTest, WithoutADocumentEveryComponentKeepsItsOwnValue) {
  StartWith("");
  EXPECT_EQ(scene().name(), kMainScene);
  EXPECT_FLOAT_EQ(InterstitialsManager::Instance()->duration, 120);
  EXPECT_EQ(DoubleCoinsProduction::Instance()->boostDurationForOneVideoMin, 10);
  EXPECT_EQ(SuperUpgrade::Instance()->Frequency, 5);
  EXPECT_FALSE(store.HasKey(Configuration::SimpleVersion::kStoredKey));
  // save.txt is the cache, and it is written only once there is a document to keep.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "save.txt"));
}

TEST_F(ConfigApplyTest, EveryKeyAtItsDefaultAppliesTheWholeTableInTheSimplifiedScene) {
  // The table switches the simplified game on, so the values are applied in a scene that is loaded
  // during these frames. Everything checked below is read from that second scene.
  StartWith(EveryKeyAtItsDefault());
  EXPECT_EQ(scene().name(), kSimpleScene) << "simple_version_enabled is true in the table";
  EXPECT_EQ(store.GetInt(Configuration::SimpleVersion::kStoredKey, 0), 1);
  EXPECT_TRUE(Configuration::SimpleVersion::Instance()->Enabled);
  EXPECT_FLOAT_EQ(InterstitialsManager::Instance()->duration, 300);
  // The tolerance of 1 leaves room for the time the frames have already counted down.
  EXPECT_NEAR(InterstitialsManager::Instance()->currTimer, 300, 1) << "the countdown restarts from the new duration";
  EXPECT_TRUE(InterstitialsManager::Instance()->interstitials_new_weapon_discovery);
  EXPECT_EQ(DoubleCoinsProduction::Instance()->boostDurationForOneVideoMin, 120);
  EXPECT_EQ(SuperUpgrade::Instance()->Frequency, 3);
  EXPECT_DOUBLE_EQ(PriceFactor(0), 2);
  // Position 1 in the upgrade list takes weapons_upgrade_cost_factor; the positions on either side
  // of this check hold other factors, which shows that each key reaches its own upgrades.
  EXPECT_DOUBLE_EQ(PriceFactor(1), 3.6);
  EXPECT_DOUBLE_EQ(PriceFactor(11), 3);
  EXPECT_FALSE(handler().boxesSpawner->Contains(EventType::SpeedBoostBox));
  EXPECT_DOUBLE_EQ(Levels::LevelsManager::Instance()->multiplier, 4.5);
  // The checks above read fields directly; this sweep goes through ReceiverValue, so it also
  // covers keys that have no line of their own here.
  for (const auto& key : TuningKeys()) {
    const std::string held = handler().ReceiverValue(key.name);
    // The spawner has no weapon box among its kinds, so adding one leaves it as it was.
    if (key.name == "instant_bonus_fast_spawn") continue;
    EXPECT_TRUE(SameValue(held, key.defaultValue)) << key.name << " holds " << held;
  }
}

TEST_F(ConfigApplyTest, ADocumentChangesOnlyTheKeysItSets) {
  StartWith("");
  // The first start has no document, so this is the game's own state. It is edited below into the
  // state expected after the restart.
  std::map<std::string, std::string> own = ReceiverValues();
  // The later "false" for this key proves something only if the regular game starts with "true".
  ASSERT_EQ(own.at("x2timeboost_bonus"), "true") << "the regular game drops speed boxes";
  WriteDocument(R"({"DefaultValues": {"interstitials_frequency": 600, "weapons_upgrade_cost_factor": 5}})");
  Restart();
  Frames(3);
  EXPECT_EQ(scene().name(), kMainScene);
  EXPECT_FALSE(store.HasKey(Configuration::SimpleVersion::kStoredKey));
  EXPECT_FLOAT_EQ(InterstitialsManager::Instance()->duration, 600);
  EXPECT_DOUBLE_EQ(PriceFactor(1), 5);
  own["interstitials_frequency"] = "600";
  own["weapons_upgrade_cost_factor"] = "5";
  own["x2timeboost_bonus"] = "false";  // every application removes the speed box
  // Only three entries differ from the snapshot. Comparing the whole map fails if the document
  // touched any further key.
  EXPECT_EQ(ReceiverValues(), own);
}

TEST_F(ConfigApplyTest, TheDiscoKeysReachTheDiscoBoxSpawner) {
  StartWith(R"({"DefaultValues": {"instant_bonus_boogiebomb": false, "boogiebomb_frequency": 90}})");
  const auto* spawner = handler().discoBombSpawner.get();
  // A fatal check, since the lines below dereference the pointer.
  ASSERT_NE(spawner, nullptr);
  EXPECT_FALSE(spawner->Enabled);
  EXPECT_FLOAT_EQ(spawner->Frequency, 90);
}

TEST_F(ConfigApplyTest, AValueThatIsNotOfItsKindLeavesTheComponentWithOneLine) {
  StartWith("");
  const std::map<std::string, std::string> own = ReceiverValues();
  // Three ways to miss the kind: a fraction where a whole number is needed, a word, and an
  // exponent too large for a number. The valid 7 beside them shows that one bad value does not
  // stop the rest.
  WriteDocument(R"({"DefaultValues": {"interstitials_frequency": 2.5, "x2_boost_length": "long",
      "weapons_upgrade_cost_factor": "1e999", "super_upgrade_power": 7}})");
  Restart();
  Frames(3);
  for (const char* key : {"interstitials_frequency", "x2_boost_length", "weapons_upgrade_cost_factor"})
    EXPECT_EQ(handler().ReceiverValue(key), own.at(key)) << key;
  EXPECT_EQ(SuperUpgrade::Instance()->Power, 7) << "the good value beside the bad ones applies";
  // The count must be exactly one, so a line repeated at a later step fails as well as a missing
  // one.
  for (const char* line :
       {"Configuration: \"interstitials_frequency\" = \"2.5\" is not a whole number; left unchanged",
        "Configuration: \"x2_boost_length\" = \"long\" is not a whole number; left unchanged",
        "Configuration: \"weapons_upgrade_cost_factor\" = \"1e999\" is not a number; left unchanged"})
    EXPECT_EQ(log.Count(line), 1u) << line;
}

TEST_F(ConfigApplyTest, BoxKindsFollowTrueAndFalseOnlyAndLevelsAnythingButTrueTurnsOff) {
  // The switches differ in how they take odd text. "FALSE" counts as false in any letter case,
  // "yes" is ignored for a box kind, and "no" turns levels off, because levels stay on only for
  // true.
  StartWith(R"({"DefaultValues": {"instant_bonus_coins": "yes", "instant_bonus_magnet": "FALSE", "level_up": "no"}})");
  EXPECT_TRUE(handler().boxesSpawner->Contains(EventType::CoinsBox)) << "\"yes\" neither removes nor adds";
  EXPECT_FALSE(handler().boxesSpawner->Contains(EventType::MagnetBox));
  EXPECT_FALSE(Levels::LevelsManager::Instance()->levelsEnabled);
  EXPECT_EQ(log.Count(R"(Configuration: "instant_bonus_coins" = "yes" is not true or false; left unchanged)"), 1u);
  EXPECT_EQ(log.Count(R"(Configuration: "level_up" = "no" is not true or false; levels are off)"), 1u);
}

// Every key with a value of the wrong kind: each is named in one line and the game keeps its own
// value, but for the levels, which anything but true turns off.
TEST_F(ConfigApplyTest, EveryKeyOfTheWrongKindIsLoggedWithItsKeyAndSkipped) {
  StartWith("");
  std::map<std::string, std::string> own = ReceiverValues();
  nlohmann::ordered_json defaults;
  // "maybe" is neither a number nor true or false, so it is wrong for every kind in the table.
  for (const auto& key : TuningKeys()) defaults[std::string(key.name)] = "maybe";
  WriteDocument(nlohmann::ordered_json{{"DefaultValues", defaults}}.dump());
  Restart();
  Frames(3);
  // simple_version_enabled is among the keys set to "maybe", and that must not load the simplified
  // scene.
  EXPECT_EQ(scene().name(), kMainScene);
  own["level_up"] = "false";
  own["x2timeboost_bonus"] = "false";  // every application removes the speed box
  EXPECT_EQ(ReceiverValues(), own);
  for (const auto& key : TuningKeys()) {
    std::string line = std::string(R"(Configuration: ")") + std::string(key.name) + R"(" = "maybe" is not )" +
                       std::string(Configuration::KindName(key.kind)) + "; left unchanged";
    // Two keys leave the general pattern. Levels log what they do instead of being left unchanged,
    // and the speed box switch is turned away by its name, before its value matters.
    if (key.name == "level_up") line = R"(Configuration: "level_up" = "maybe" is not true or false; levels are off)";
    if (key.name == "x2timeboost_bonus")
      line = R"(Configuration: DefaultValues "x2timeboost_bonus" skipped: never read from a document)";
    EXPECT_EQ(log.Count(line), 1u) << line;
  }
  const std::string cached = engine::ReadFile(dir.path() / "save.txt").value_or("");
  // The text of level_up survives because it has an effect: anything but true turns levels off.
  // The other values were dropped on reading, so they never reach the cache.
  EXPECT_EQ(nlohmann::json::parse(cached, nullptr, false)["DefaultValues"], nlohmann::json({{"level_up", "maybe"}}))
      << "only the one value the game plays is cached";
}

// A value of its kind but outside its key's bounds: one line naming the key and the bounds, the
// component keeps its value and the cache never holds it.
TEST_F(ConfigApplyTest, AValueOutsideItsBoundsIsLoggedWithItsKeyAndLeavesTheComponent) {
  // The value is JSON rather than text, so a case can give a key either a number or a string. Both
  // forms must meet the same bounds.
  struct Case {
    const char* key;
    nlohmann::json value;
    const char* line;
  };
  // A JSON number is logged in its shortest form, so -0.0 shows as "0" and 4.9e-324 as "5e-324",
  // while a string is logged as written, "-0" or "4.9e-324". The value 2147483647 still fits an
  // int, so it is the bound of 499 that refuses it and not the kind.
  const Case cases[] = {
      {"magnet_tickets_cost", -3,
       R"(Configuration: "magnet_tickets_cost" = "-3" is not between 1 and 100; left unchanged)"},
      {"magnet_tickets_cost", 0,
       R"(Configuration: "magnet_tickets_cost" = "0" is not between 1 and 100; left unchanged)"},
      {"weapons_upgrade_cost_factor", 0,
       R"(Configuration: "weapons_upgrade_cost_factor" = "0" is not between 1 and 10; left unchanged)"},
      {"weapons_upgrade_cost_factor", -0.0,
       R"(Configuration: "weapons_upgrade_cost_factor" = "0" is not between 1 and 10; left unchanged)"},
      {"weapons_upgrade_cost_factor", "-0",
       R"(Configuration: "weapons_upgrade_cost_factor" = "-0" is not between 1 and 10; left unchanged)"},
      {"weapons_upgrade_cost_factor", 4.9e-324,
       R"(Configuration: "weapons_upgrade_cost_factor" = "5e-324" is not between 1 and 10; left unchanged)"},
      {"weapons_upgrade_cost_factor", "4.9e-324",
       R"(Configuration: "weapons_upgrade_cost_factor" = "4.9e-324" is not between 1 and 10; left unchanged)"},
      {"weapons_upgrade_cost_factor", 10.5,
       R"(Configuration: "weapons_upgrade_cost_factor" = "10.5" is not between 1 and 10; left unchanged)"},
      {"interstitials_frequency", 0,
       R"(Configuration: "interstitials_frequency" = "0" is not between 1 and 86400; left unchanged)"},
      {"super_upgrade_power", 2147483647,
       R"(Configuration: "super_upgrade_power" = "2147483647" is not between 1 and 499; left unchanged)"},
      {"x2_boost_length", 121, R"(Configuration: "x2_boost_length" = "121" is not between 1 and 120; left unchanged)"},
      {"boogiebomb_multiplyspeed_factor", "0.5",
       R"(Configuration: "boogiebomb_multiplyspeed_factor" = "0.5" is not between 1 and 10; left unchanged)"},
      {"ab_test_new_users", 101,
       R"(Configuration: "ab_test_new_users" = "101" is not between 0 and 100; left unchanged)"},
  };
  StartWith("");
  // One snapshot serves all the cases: each document replaces the last and each bad value is
  // refused, so the key under test stays at the game's own value throughout.
  const std::map<std::string, std::string> own = ReceiverValues();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Several cases use the same key, and lines left from an earlier case would upset the count.
    log.Clear();
    WriteDocument(nlohmann::json{{"DefaultValues", {{c.key, c.value}, {"super_upgrade_chance", 40}}}}.dump());
    Restart();
    Frames(3);
    EXPECT_EQ(log.Count(c.line), 1u);
    EXPECT_EQ(handler().ReceiverValue(c.key), own.at(c.key));
    EXPECT_EQ(SuperUpgrade::Instance()->Chance, 40) << "the good value beside it applies";
    const auto cached = nlohmann::json::parse(engine::ReadFile(dir.path() / "save.txt").value_or(""), nullptr, false);
    // The number 40 is cached as the text "40". The comparison is with the whole object, so a
    // refused value written beside it would fail the test.
    EXPECT_EQ(cached.value("DefaultValues", nlohmann::json::object()),
              nlohmann::json({{"super_upgrade_chance", "40"}}));
  }
}

// The text just below each key's least and just above its greatest is refused, each with its line;
// the bounds themselves apply. In the simplified game, where every key has a component.
TEST_F(ConfigApplyTest, EveryNumberIsRefusedJustOutsideItsBoundsAndAppliedAtThem) {
  using Configuration::TuningKey;
  using Configuration::ValueKind;
  // Gives the nearest value past a bound: toward is -1 for below and 1 for above. A whole number
  // moves by one, so a greatest of 100 gives 101. A decimal moves to the neighbouring double, as
  // toward times HUGE_VAL is an infinity of that sign. The step of one must still fit an int, so
  // no whole-number bound may sit at the int limits.
  const auto beside = [](const TuningKey& key, double bound, double toward) {
    if (key.kind == ValueKind::Integer) return Configuration::ShortestText(static_cast<int>(bound + toward));
    return Configuration::ShortestText(std::nextafter(bound, toward * HUGE_VAL));
  };
  // Builds a document from one text per numeric key. Switches have no bounds and are left out; the
  // simplified scene still opens after each restart because that choice is stored.
  const auto textsOf = [](auto textOf) {
    nlohmann::ordered_json defaults;
    for (const auto& key : TuningKeys())
      if (key.kind != ValueKind::Boolean) defaults[std::string(key.name)] = textOf(key);
    return nlohmann::ordered_json{{"DefaultValues", defaults}}.dump();
  };
  StartWith(R"({"DefaultValues": {"simple_version_enabled": true}})");
  ASSERT_EQ(scene().name(), kSimpleScene);
  const std::map<std::string, std::string> own = ReceiverValues();
  for (const double toward : {-1.0, 1.0}) {
    // The same function writes the document and builds the expected line, so the logged text can
    // be compared to the last digit.
    const auto outside = [&](const TuningKey& key) {
      return beside(key, toward < 0 ? key.least : key.greatest, toward);
    };
    log.Clear();
    WriteDocument(textsOf(outside));
    Restart();
    Frames(3);
    // Every numeric key was given a refused value at once, so not a single component may have
    // moved.
    EXPECT_EQ(ReceiverValues(), own);
    for (const auto& key : TuningKeys()) {
      if (key.kind == ValueKind::Boolean) continue;
      const std::string line = R"(Configuration: ")" + std::string(key.name) + R"(" = ")" + outside(key) +
                               R"(" is not )" + Configuration::BoundsName(key) + "; left unchanged";
      EXPECT_EQ(log.Count(line), 1u) << line;
    }
  }
  // Pointers to the two members let one loop body run first with every key at its least, then with
  // every key at its greatest.
  for (const auto bound : {&TuningKey::least, &TuningKey::greatest}) {
    WriteDocument(textsOf([&](const TuningKey& key) { return Configuration::ShortestText(key.*bound); }));
    Restart();
    Frames(3);
    for (const auto& key : TuningKeys())
      if (key.kind != ValueKind::Boolean)
        EXPECT_TRUE(SameValue(handler().ReceiverValue(key.name), Configuration::ShortestText(key.*bound)))
            << key.name << " holds " << handler().ReceiverValue(key.name);
  }
}

// The bounds never refuse what the game plays of its own, in either game.
TEST_F(ConfigApplyTest, TheGamesOwnValuesLieWithinTheirBounds) {
  StartWith("");
  // The names only label the trace. The first pass reads the regular game, and the document
  // written at the end of that pass makes the second one read the simplified game.
  for (const char* game : {"regular", "simplified"}) {
    SCOPED_TRACE(game);
    for (const auto& key : TuningKeys()) {
      if (key.kind == Configuration::ValueKind::Boolean) continue;
      const std::string held = handler().ReceiverValue(key.name);
      if (held.empty()) continue;  // the part that takes it exists in the simplified game only
      const std::optional<double> value = Configuration::ReadDecimal(held);
      // Fatal, because the comparisons below need a number to read.
      ASSERT_TRUE(value) << key.name << " holds " << held;
      EXPECT_GE(*value, key.least) << key.name;
      EXPECT_LE(*value, key.greatest) << key.name;
    }
    WriteDocument(R"({"DefaultValues": {"simple_version_enabled": true}})");
    Restart();
    Frames(3);
  }
  EXPECT_EQ(scene().name(), kSimpleScene);
}

// What a designer reads back: each number with its bounds and why, a refused value as the game's own.
TEST_F(ConfigApplyTest, TheDumpGivesEveryKeyItsBoundsAndWhy) {
  // One value is refused and one accepted, so the dump has to show both origins: the component for
  // the first and the file for the second.
  StartWith(R"({"DefaultValues": {"magnet_tickets_cost": -3, "fast_forward_tickets_cost": 7}})");
  const auto dump = nlohmann::json::parse(Configuration::EffectiveConfigJson(scene()));
  std::map<std::string, nlohmann::json> entries;
  for (const auto& entry : dump.at("values")) entries[entry.at("key")] = entry;
  // Entries with the same key fall together in the map, so equal sizes rule out a key that is
  // missing and another that is listed twice.
  ASSERT_EQ(entries.size(), TuningKeys().size());
  // The refused -3 appears nowhere in the entry. The value is the component's own 1, and numbers
  // and bounds are given as texts.
  EXPECT_EQ(entries.at("magnet_tickets_cost"),
            nlohmann::json({{"key", "magnet_tickets_cost"},
                            {"value", "1"},
                            {"source", "component"},
                            {"default", "1"},
                            {"least", "1"},
                            {"greatest", "100"},
                            {"applied", true},
                            {"why", Configuration::FindTuningKey("magnet_tickets_cost")->why}}));
  EXPECT_EQ(entries.at("fast_forward_tickets_cost").at("value"), "7");
  EXPECT_EQ(entries.at("fast_forward_tickets_cost").at("source"), "file");
  EXPECT_EQ(entries.at("flying_item_speed").at("least"), "0.05");
  EXPECT_EQ(entries.at("banner_enabled").at("least"), nullptr) << "a switch has no bounds";
  EXPECT_EQ(entries.at("banner_enabled").at("greatest"), nullptr);
  EXPECT_EQ(entries.at("ab_test_new_users").at("applied"), false) << "read at the draw, applied at no step";
}

// A test's value outside its bounds is dropped when the document is read, and refused when applied.
TEST_F(ConfigApplyTest, ATestsValueOutsideItsBoundsChangesNothing) {
  StartWith("");
  Configuration::Config& config = *Configuration::Config::Instance();
  ASSERT_TRUE(config.Processjson(R"({"ABTests": [{"id": "A", "CohortWeight": 100,
      "values": {"fast_forward_tickets_cost": 0, "golden_weapons_box_frequency": 4}}]})"));
  // The 0 is dropped on reading and the 4 is kept as text. The map type repeats std::less<>
  // because a map with another comparator is another type and would not compare.
  EXPECT_EQ(config.config.aBTests->front().Paramethers,
            (std::map<std::string, std::string, std::less<>>{{"golden_weapons_box_frequency", "4"}}));
  EXPECT_EQ(log.Count(R"(Configuration: "fast_forward_tickets_cost" = "0" is not between 1 and 100; left unchanged)"),
            1u);
  const std::string cost = handler().ReceiverValue("fast_forward_tickets_cost");
  // This call goes straight to the component without reading a document, so it exercises the
  // second check, the one made when a value is applied. 101 is one past the bound.
  handler().ApplyParametherFromABTest("fast_forward_tickets_cost", "101");
  EXPECT_EQ(handler().ReceiverValue("fast_forward_tickets_cost"), cost);
  EXPECT_EQ(log.Count(R"(Configuration: "fast_forward_tickets_cost" = "101" is not between 1 and 100; left unchanged)"),
            1u);
}

TEST_F(ConfigApplyTest, TheSimplifiedSceneComesOnlyWhenADocumentSetsItTrue) {
  StartWith(R"({"DefaultValues": {"simple_version_enabled": false, "interstitials_frequency": 500}})");
  EXPECT_EQ(scene().name(), kMainScene);
  WriteDocument(R"({"DefaultValues": {"simple_version_enabled": true, "interstitials_frequency": 500}})");
  Restart();
  Frames(3);
  EXPECT_EQ(scene().name(), kSimpleScene);
  // The regular scene's components are gone after the switch, so 500 can be seen here only if the
  // document was applied to the new ones as well.
  EXPECT_FLOAT_EQ(InterstitialsManager::Instance()->duration, 500) << "applied again in the new scene";
  // Once chosen, the simplified scene stays, whatever a later document says, and opens at once.
  WriteDocument(R"({"DefaultValues": {"simple_version_enabled": false}})");
  Restart();
  // No frame has run since the restart, so the scene was chosen while starting and not by applying
  // a document.
  EXPECT_EQ(scene().name(), kSimpleScene);
  Frames(3);
  EXPECT_EQ(scene().name(), kSimpleScene);
  EXPECT_FALSE(log.Contains("load simple scene"));
}

TEST_F(ConfigApplyTest, AChosenSimplifiedGameIsLoadedByTheNextDocumentApplied) {
  // The choice is put in the store directly, as an earlier start would have left it, with no
  // document in the folder.
  store.SetInt(Configuration::SimpleVersion::kStoredKey, 1);
  StartWith("");
  EXPECT_EQ(scene().name(), kMainScene) << "without a document nothing is applied";
  Configuration::Config& config = *Configuration::Config::Instance();
  // The document says false on purpose: the stored choice outranks it, so applying it still loads
  // the simplified scene.
  ASSERT_TRUE(config.Processjson(R"({"DefaultValues": {"simple_version_enabled": false}})"));
  handler().ApplyConfig(config.config);
  EXPECT_TRUE(log.Contains("load simple scene"));
  // Applying the document logs the load at once, but the scene is checked only after a further
  // frame has run.
  Frames(1);
  EXPECT_EQ(scene().name(), kSimpleScene);
}

}  // namespace
