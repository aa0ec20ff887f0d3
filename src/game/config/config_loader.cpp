/*
 * Brings configuration documents in and decides when they take effect. Start reads the cache and
 * asks every source, and Receive merges each answer into the Config and marks it as pending.
 * Update applies what is pending, so several documents that arrive between two frames are applied
 * together.
 */
#include "game/config/config_loader.h"

#include "engine/game_object.h"
#include "game/config/ab_tests_manager.h"
#include "game/config/config.h"
#include "game/config/config_handler.h"
#include "game/config/document_text.h"

namespace Configuration {

void ConfigLoader::Start() {
  Config* config = gameObject()->GetComponent<Config>();
  if (!config) return;
  pending_ = config->LoadConfigFromFile();
  // An answer can come after this component is gone; the callback tests the reference first and
  // then drops the document.
  const engine::Ref<ConfigLoader> self(this);
  for (const std::shared_ptr<const ConfigSource>& source : sources)
    if (source)
      source->Request([self](const ConfigDocument& document) {
        if (self) self->Receive(document);
      });
}

// From the first frame on: every component has started, so no Start overwrites an applied value.
void ConfigLoader::Update() {
  running_ = true;
  if (pending_) ApplyDocuments();
}

void ConfigLoader::Receive(const ConfigDocument& document) {
  Config* config = gameObject()->GetComponent<Config>();
  // A refused document touches neither the cache nor the pending mark, so the values in force
  // stay.
  if (!config || !config->Processjson(document.text, document.source, document.origin)) return;
  // The cache keeps the union, so a start reads everything earlier documents said.
  config->SaveConfigToFile(DocumentText(config->config));
  pending_ = true;
}

void ConfigLoader::ApplyDocuments() {
  // Cleared before the checks below, so a missing component does not keep done() false or repeat
  // the attempt every frame.
  pending_ = false;
  Config* config = gameObject()->GetComponent<Config>();
  auto* handler = gameObject()->GetComponent<ConfigHandler>();
  auto* tests = gameObject()->GetComponent<ABTestsManager>();
  if (!config || !handler) return;
  // Document values go first and the test's values over them; the other order would let the
  // defaults overwrite the test.
  handler->ApplyConfig(config->config);
  if (!tests) return;
  // Moves a player whose test has vanished to the reference group, so the join below finds that
  // choice and returns without a new draw.
  config->CheckIfABTestsTurnedOff();
  tests->TryJoinToTestGroup(config->config);
}

// Turns false again when a late document is received, until the next Update applies it. A scene
// without a loader has nothing to wait for.
bool ConfigurationSettled(const engine::Scene& scene) {
  const ConfigLoader* loader = scene.FindObjectOfType<ConfigLoader>(true);
  return loader == nullptr || loader->done();
}

}  // namespace Configuration
