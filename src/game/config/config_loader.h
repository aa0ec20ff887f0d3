#pragma once
// At start: the cached document, then each source's document, each read and cached; once the scene
// runs, the values are applied and the player's A/B test is re-applied or drawn. A document that
// arrives later is applied when it arrives.
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/scene.h"
#include "game/config/config_source.h"

namespace Configuration {

class ConfigLoader : public engine::Behaviour {
 public:
  std::vector<std::shared_ptr<const ConfigSource>> sources;

  void Start() override;
  void Update() override;

  // Reads one document and caches what every document read so far said.
  void Receive(const ConfigDocument& document);
  // Whether the scene runs and no document waits to be applied.
  bool done() const { return running_ && !pending_; }

 private:
  void ApplyDocuments();

  bool pending_ = false;
  bool running_ = false;
};

// Whether the scene's loader has applied its documents (or found none).
bool ConfigurationSettled(const engine::Scene& scene);

}  // namespace Configuration
