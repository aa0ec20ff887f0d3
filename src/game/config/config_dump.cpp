/*
 * Builds a JSON report of every tuning key by looking through the layers that can set it. The
 * "Config" object of the scene supplies the document values, the components' live values and the
 * values of the player's test; each of the three may be absent, and the key table then fills the
 * gaps. It reads without changing anything, so it can be called at any time, though before the
 * documents are applied it shows the components' own values.
 */
#include "game/config/config_dump.h"

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/store/prefs.h"
#include "game/config/ab_tests_manager.h"
#include "game/config/config.h"
#include "game/config/config_handler.h"
#include "game/config/tuning_keys.h"

namespace Configuration {
namespace {

// A bound as text like the values beside it; a switch has none.
nlohmann::ordered_json Bound(const TuningKey& key, double bound) {
  // A null pointer becomes JSON null. Numeric bounds are written as strings, since the values are
  // strings too.
  if (key.kind == ValueKind::Boolean) return nullptr;
  return ShortestText(bound);
}

}  // namespace

std::string EffectiveConfigJson(const engine::Scene& scene) {
  const engine::GameObject* object = scene.FindDeep("Config");
  const Config* config = object ? object->GetComponent<Config>() : nullptr;
  const ConfigHandler* handler = object ? object->GetComponent<ConfigHandler>() : nullptr;
  const ABTestsManager* tests = object ? object->GetComponent<ABTestsManager>() : nullptr;
  nlohmann::ordered_json values = nlohmann::ordered_json::array();
  for (const TuningKey& key : TuningKeys()) {
    // Tells whether the key has a receiver that can take it, not whether a value was pushed this
    // run.
    const bool applied = key.receiver.apply != nullptr;
    ValueSource source = config ? config->config.SourceOf(key.name) : ValueSource::Default;
    // Looked up last because a test's values are laid over the document's.
    if (tests && tests->AppliedValues().count(key.name)) source = ValueSource::Test;
    std::string value = handler ? handler->ReceiverValue(key.name) : std::string();
    // The component's live value comes first, then the document's, then the table default. An
    // empty text counts as no answer, whether the component is missing or the key has no reader.
    if (value.empty()) value = config ? config->config.GetValue(key.name) : std::string(key.defaultValue);
    values.push_back({{"key", key.name},
                      {"value", value},
                      {"source", ValueSourceName(source)},
                      {"default", key.defaultValue},
                      {"least", Bound(key, key.least)},
                      {"greatest", Bound(key, key.greatest)},
                      {"applied", applied},
                      {"why", key.why}});
  }
  nlohmann::ordered_json dump = nlohmann::ordered_json::object();
  // Read from the store, so it is there even without a "Config" object. Null means that no choice
  // was stored; a player in the reference group shows that group's name.
  dump["ab_test"] = engine::Prefs::HasKey(ABTestsManager::kTestKey)
                        ? nlohmann::ordered_json(engine::Prefs::GetString(ABTestsManager::kTestKey))
                        : nlohmann::ordered_json(nullptr);
  dump["values"] = values;
  return dump.dump(2);
}

}  // namespace Configuration
