#pragma once
// What the configuration made of the running scene, for a designer: every key's value as its
// component holds it, where that value came from, and the table's default and bounds beside it.
#include <string>

#include "engine/scene.h"

namespace Configuration {

// JSON: {"ab_test": stored test or null, "values": [{"key", "value", "source", "default", "least",
// "greatest", "applied", "why"}]}; the bounds of a switch are null.
std::string EffectiveConfigJson(const engine::Scene& scene);

}  // namespace Configuration
