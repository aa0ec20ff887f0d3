#pragma once
// At start: the cached document, then each source's document, each read and cached; once the scene
// runs, the values are applied and the player's A/B test is re-applied or drawn.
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

  // Whether this scene's documents have been applied (or there were none to apply).
  bool done() const { return done_; }

 private:
  void ReadDocuments();
  void ApplyDocuments();

  bool documentRead_ = false;
  bool done_ = false;
};

// Whether the scene's loader has applied its documents (or found none).
bool ConfigurationSettled(const engine::Scene& scene);

}  // namespace Configuration
