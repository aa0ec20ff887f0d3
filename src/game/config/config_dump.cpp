#include "game/config/config_dump.h"

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/store/prefs.h"
#include "game/config/ab_tests_manager.h"
#include "game/config/config.h"
#include "game/config/config_handler.h"
#include "game/config/config_receivers.h"
#include "game/config/tuning_keys.h"

namespace Configuration {

std::string EffectiveConfigJson(const engine::Scene& scene) {
  const engine::GameObject* object = scene.FindDeep("Config");
  const Config* config = object ? object->GetComponent<Config>() : nullptr;
  const ConfigHandler* handler = object ? object->GetComponent<ConfigHandler>() : nullptr;
  const ABTestsManager* tests = object ? object->GetComponent<ABTestsManager>() : nullptr;
  nlohmann::ordered_json values = nlohmann::ordered_json::array();
  for (const TuningKey& key : TuningKeys()) {
    const Receiver* receiver = FindReceiver(key.name);
    const bool applied = receiver && (receiver->apply || key.name == "simple_version_enabled");
    ValueSource source = config ? config->config.SourceOf(key.name) : ValueSource::Default;
    if (tests && tests->AppliedValues().count(key.name)) source = ValueSource::Test;
    std::string value = handler && applied ? handler->ReceiverValue(key.name) : std::string();
    if (value.empty()) value = config ? config->config.GetValue(key.name) : std::string(key.defaultValue);
    values.push_back({{"key", key.name},
                      {"value", value},
                      {"source", ValueSourceName(source)},
                      {"default", key.defaultValue},
                      {"applied", applied}});
  }
  nlohmann::ordered_json dump = nlohmann::ordered_json::object();
  dump["ab_test"] = engine::Prefs::HasKey(ABTestsManager::kTestKey)
                        ? nlohmann::ordered_json(engine::Prefs::GetString(ABTestsManager::kTestKey))
                        : nlohmann::ordered_json(nullptr);
  dump["values"] = values;
  return dump.dump(2);
}

}  // namespace Configuration
