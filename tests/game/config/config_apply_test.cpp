// Documents in the data folder reach the running scene's components: only the keys they set, the
// simplified scene only when a document asks for it, unreadable values left alone with one line.
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/engine.h"
#include "engine/files.h"
#include "game/boosters/double_production/double_coins_production.h"
#include "game/boosters/event_boxes/boxes_spawner.h"
#include "game/boosters/timed_boosts/disco_bomb_spawner.h"
#include "game/config/config.h"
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

class ConfigApplyTest : public GameFixture {
 protected:
  void WriteDocument(const std::string& text) { std::ofstream(dir.path() / "config.json") << text; }
  // The game of a returning player with `document` in the data folder, past the frames that apply it.
  void StartWith(const std::string& document) {
    if (!document.empty()) WriteDocument(document);
    StartPastTutorial();
    Frames(3);
  }
  ConfigHandler& handler() { return *scene().FindDeep("Config")->GetComponent<ConfigHandler>(); }
  std::map<std::string, std::string> ReceiverValues() {
    std::map<std::string, std::string> values;
    for (const auto& key : TuningKeys()) values[std::string(key.name)] = handler().ReceiverValue(key.name);
    return values;
  }
  static std::string EveryKeyAtItsDefault() {
    nlohmann::ordered_json defaults;
    for (const auto& key : TuningKeys()) defaults[std::string(key.name)] = key.defaultValue;
    return nlohmann::ordered_json{{"DefaultValues", defaults}}.dump();
  }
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
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "save.txt"));
}

TEST_F(ConfigApplyTest, EveryKeyAtItsDefaultAppliesTheWholeTableInTheSimplifiedScene) {
  StartWith(EveryKeyAtItsDefault());
  EXPECT_EQ(scene().name(), kSimpleScene) << "simple_version_enabled is true in the table";
  EXPECT_EQ(store.GetInt(Configuration::SimpleVersion::kStoredKey, 0), 1);
  EXPECT_TRUE(Configuration::SimpleVersion::Instance()->Enabled);
  EXPECT_FLOAT_EQ(InterstitialsManager::Instance()->duration, 300);
  EXPECT_NEAR(InterstitialsManager::Instance()->currTimer, 300, 1) << "the countdown restarts from the new duration";
  EXPECT_TRUE(InterstitialsManager::Instance()->interstitials_new_weapon_discovery);
  EXPECT_EQ(DoubleCoinsProduction::Instance()->boostDurationForOneVideoMin, 120);
  EXPECT_EQ(SuperUpgrade::Instance()->Frequency, 3);
  EXPECT_DOUBLE_EQ(PriceFactor(0), 2);
  EXPECT_DOUBLE_EQ(PriceFactor(1), 3.6);
  EXPECT_DOUBLE_EQ(PriceFactor(11), 3);
  EXPECT_FALSE(handler().boxesSpawner->Contains(EventType::SpeedBoostBox));
  EXPECT_DOUBLE_EQ(Levels::LevelsManager::Instance()->multiplier, 4.5);
  for (const auto& key : TuningKeys()) {
    const std::string held = handler().ReceiverValue(key.name);
    if (held.empty()) continue;  // no component takes it
    // The spawner has no weapon box among its kinds, so adding one leaves it as it was.
    if (key.name == "instant_bonus_fast_spawn") continue;
    EXPECT_TRUE(SameValue(held, key.defaultValue)) << key.name << " holds " << held;
  }
}

TEST_F(ConfigApplyTest, ADocumentChangesOnlyTheKeysItSets) {
  StartWith("");
  std::map<std::string, std::string> own = ReceiverValues();
  ASSERT_EQ(own.at("x2timeboost_bonus"), "true") << "the regular game drops speed boxes";
  WriteDocument(R"({"DefaultValues": {"interstitials_frequency": 600, "weapons_upgrade_cost_factor": 4.5}})");
  Restart();
  Frames(3);
  EXPECT_EQ(scene().name(), kMainScene);
  EXPECT_FALSE(store.HasKey(Configuration::SimpleVersion::kStoredKey));
  EXPECT_FLOAT_EQ(InterstitialsManager::Instance()->duration, 600);
  EXPECT_DOUBLE_EQ(PriceFactor(1), 4.5);
  own["interstitials_frequency"] = "600";
  own["weapons_upgrade_cost_factor"] = "4.5";
  own["x2timeboost_bonus"] = "false";  // every application removes the speed box
  EXPECT_EQ(ReceiverValues(), own);
}

TEST_F(ConfigApplyTest, TheDiscoKeysReachTheDiscoBoxSpawner) {
  StartWith(R"({"DefaultValues": {"instant_bonus_boogiebomb": false, "boogiebomb_frequency": 90}})");
  const auto* spawner = handler().discoBombSpawner.get();
  ASSERT_NE(spawner, nullptr);
  EXPECT_FALSE(spawner->Enabled);
  EXPECT_FLOAT_EQ(spawner->Frequency, 90);
}

TEST_F(ConfigApplyTest, AValueThatIsNotOfItsKindLeavesTheComponentWithOneLine) {
  StartWith("");
  const std::map<std::string, std::string> own = ReceiverValues();
  WriteDocument(R"({"DefaultValues": {"interstitials_frequency": 2.5, "x2_boost_length": "long",
      "weapons_upgrade_cost_factor": "1e999", "super_upgrade_power": 7}})");
  Restart();
  Frames(3);
  for (const char* key : {"interstitials_frequency", "x2_boost_length", "weapons_upgrade_cost_factor"})
    EXPECT_EQ(handler().ReceiverValue(key), own.at(key)) << key;
  EXPECT_EQ(SuperUpgrade::Instance()->Power, 7) << "the good value beside the bad ones applies";
  for (const char* line :
       {"Configuration: \"interstitials_frequency\" = \"2.5\" is not a whole number; left unchanged",
        "Configuration: \"x2_boost_length\" = \"long\" is not a whole number; left unchanged",
        "Configuration: \"weapons_upgrade_cost_factor\" = \"1e999\" is not a number; left unchanged"})
    EXPECT_EQ(log.Count(line), 1u) << line;
}

TEST_F(ConfigApplyTest, BoxKindsFollowTrueAndFalseOnlyAndLevelsAnythingButTrueTurnsOff) {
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
  for (const auto& key : TuningKeys()) defaults[std::string(key.name)] = "maybe";
  WriteDocument(nlohmann::ordered_json{{"DefaultValues", defaults}}.dump());
  Restart();
  Frames(3);
  EXPECT_EQ(scene().name(), kMainScene);
  own["level_up"] = "false";
  own["x2timeboost_bonus"] = "false";  // every application removes the speed box
  EXPECT_EQ(ReceiverValues(), own);
  for (const auto& key : TuningKeys()) {
    std::string line = std::string(R"(Configuration: ")") + std::string(key.name) + R"(" = "maybe" is not )" +
                       std::string(Configuration::KindName(key.kind)) + "; left unchanged";
    if (key.name == "level_up") line = R"(Configuration: "level_up" = "maybe" is not true or false; levels are off)";
    if (key.name == "x2timeboost_bonus")
      line = R"(Configuration: DefaultValues "x2timeboost_bonus" skipped: never read from a document)";
    EXPECT_EQ(log.Count(line), 1u) << line;
  }
  const std::string cached = engine::ReadFile(dir.path() / "save.txt").value_or("");
  EXPECT_EQ(nlohmann::json::parse(cached, nullptr, false)["DefaultValues"], nlohmann::json({{"level_up", "maybe"}}))
      << "only the one value the game plays is cached";
}

TEST_F(ConfigApplyTest, TheSimplifiedSceneComesOnlyWhenADocumentSetsItTrue) {
  StartWith(R"({"DefaultValues": {"simple_version_enabled": false, "interstitials_frequency": 500}})");
  EXPECT_EQ(scene().name(), kMainScene);
  WriteDocument(R"({"DefaultValues": {"simple_version_enabled": true, "interstitials_frequency": 500}})");
  Restart();
  Frames(3);
  EXPECT_EQ(scene().name(), kSimpleScene);
  EXPECT_FLOAT_EQ(InterstitialsManager::Instance()->duration, 500) << "applied again in the new scene";
  // Once chosen, the simplified scene stays, whatever a later document says, and opens at once.
  WriteDocument(R"({"DefaultValues": {"simple_version_enabled": false}})");
  Restart();
  EXPECT_EQ(scene().name(), kSimpleScene);
  Frames(3);
  EXPECT_EQ(scene().name(), kSimpleScene);
  EXPECT_FALSE(log.Contains("load simple scene"));
}

TEST_F(ConfigApplyTest, AChosenSimplifiedGameIsLoadedByTheNextDocumentApplied) {
  store.SetInt(Configuration::SimpleVersion::kStoredKey, 1);
  StartWith("");
  EXPECT_EQ(scene().name(), kMainScene) << "without a document nothing is applied";
  Configuration::Config& config = *Configuration::Config::Instance();
  ASSERT_TRUE(config.Processjson(R"({"DefaultValues": {"simple_version_enabled": false}})"));
  handler().ApplyConfig(config.config);
  EXPECT_TRUE(log.Contains("load simple scene"));
  Frames(1);
  EXPECT_EQ(scene().name(), kSimpleScene);
}

}  // namespace
