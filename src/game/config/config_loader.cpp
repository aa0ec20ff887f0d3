#include "game/config/config_loader.h"

#include "engine/game_object.h"
#include "game/config/ab_tests_manager.h"
#include "game/config/config.h"
#include "game/config/config_handler.h"
#include "game/config/document_text.h"

namespace Configuration {

void ConfigLoader::Start() { ReadDocuments(); }

// The first frame: every component has started, so applied values are not overwritten by a Start.
void ConfigLoader::Update() {
  if (done_) return;
  done_ = true;
  if (documentRead_) ApplyDocuments();
}

void ConfigLoader::ReadDocuments() {
  Config* config = gameObject()->GetComponent<Config>();
  if (!config) return;
  documentRead_ = config->LoadConfigFromFile();
  bool fresh = false;
  for (const std::shared_ptr<const ConfigSource>& source : sources) {
    const std::optional<ConfigDocument> document = source ? source->Fetch() : std::nullopt;
    if (!document || !config->Processjson(document->text, document->source)) continue;
    documentRead_ = fresh = true;
  }
  // The cache keeps what every document read so far said, so the next start has all of it.
  if (fresh) config->SaveConfigToFile(DocumentText(config->config));
}

void ConfigLoader::ApplyDocuments() {
  Config* config = gameObject()->GetComponent<Config>();
  auto* handler = gameObject()->GetComponent<ConfigHandler>();
  auto* tests = gameObject()->GetComponent<ABTestsManager>();
  if (!config || !handler) return;
  handler->ApplyConfig(config->config);
  if (!tests) return;
  config->CheckIfABTestsTurnedOff();
  tests->TryJoinToTestGroup(config->config);
}

bool ConfigurationSettled(const engine::Scene& scene) {
  const ConfigLoader* loader = scene.FindObjectOfType<ConfigLoader>(true);
  return loader == nullptr || loader->done();
}

}  // namespace Configuration
