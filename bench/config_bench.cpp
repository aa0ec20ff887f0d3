#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "bench_session.h"
#include "engine/game_object.h"
#include "game/config/config.h"
#include "game/config/config_handler.h"
#include "game/config/tuning_keys.h"

namespace {

// Every key at its table default but the simplified version, which would replace the scene, and two
// tests with a few values each: the largest document the game reads.
std::string FullDocument() {
  nlohmann::ordered_json defaults;
  for (const auto& key : Configuration::TuningKeys()) defaults[std::string(key.name)] = key.defaultValue;
  defaults["simple_version_enabled"] = "false";
  const nlohmann::ordered_json tests = nlohmann::ordered_json::array(
      {{{"id", "A"},
        {"CohortWeight", "12,5"},
        {"values", {{"interstitials_frequency", 700}, {"level_up", "no"}, {"magnet_tickets_cost", 3}}}},
       {{"id", "B"}, {"CohortWeight", 87.5}, {"values", {{"weapons_upgrade_cost_factor", 4.5}}}}});
  return nlohmann::ordered_json{{"DefaultValues", defaults}, {"ABTests", tests}}.dump();
}

struct ConfiguredScene {
  ConfiguredScene() : session(std::make_unique<GameSession>(BenchConfig(store))) {
    session->Frame();
    config = Configuration::Config::Instance();
    handler = session->scene().FindDeep("Config")->GetComponent<Configuration::ConfigHandler>();
  }
  engine::MemoryPrefsStore store;
  std::unique_ptr<GameSession> session;
  Configuration::Config* config = nullptr;
  Configuration::ConfigHandler* handler = nullptr;
};

}  // namespace

// Reading the full document into fresh tuning values.
static void BM_ProcessFullDocument(benchmark::State& state) {
  ConfiguredScene scene;
  const std::string document = FullDocument();
  for (auto _ : state) {
    scene.config->config = Configuration::parseJSON();
    if (!scene.config->Processjson(document)) state.SkipWithError("the document was refused");
  }
}
BENCHMARK(BM_ProcessFullDocument)->Unit(benchmark::kMicrosecond);

// Reading the full document and pushing all its values into the scene's components.
static void BM_ProcessAndApplyFullDocument(benchmark::State& state) {
  ConfiguredScene scene;
  const std::string document = FullDocument();
  for (auto _ : state) {
    scene.config->config = Configuration::parseJSON();
    if (!scene.config->Processjson(document)) state.SkipWithError("the document was refused");
    scene.handler->ApplyConfig(scene.config->config);
  }
}
BENCHMARK(BM_ProcessAndApplyFullDocument)->Unit(benchmark::kMicrosecond);
