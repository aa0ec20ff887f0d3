/*
 * Turns the values that documents set, and the A/B tests, back into indented JSON. Ordered JSON
 * keeps the keys in the order of the tuning table.
 */
#include "game/config/document_text.h"

#include <nlohmann/json.hpp>

#include "game/config/tuning_keys.h"

namespace Configuration {

std::string DocumentText(const parseJSON& config) {
  nlohmann::ordered_json defaults = nlohmann::ordered_json::object();
  for (const TuningKey& key : TuningKeys()) {
    const ValueSource source = config.SourceOf(key.name);
    // A key last set by a test is left out, since its text is then the test's and not the
    // document's.
    if (source == ValueSource::Cache || source == ValueSource::File)
      defaults[std::string(key.name)] = config.GetValue(key.name);
  }
  nlohmann::ordered_json document = {{"DefaultValues", defaults}};
  // No tests at all leaves "ABTests" out, while an empty list is written as an empty array.
  if (config.aBTests) {
    nlohmann::ordered_json tests = nlohmann::ordered_json::array();
    for (const ABTest& test : *config.aBTests) {
      nlohmann::ordered_json values = nlohmann::ordered_json::object();
      for (const auto& [key, value] : test.Paramethers) values[key] = value;
      tests.push_back({{"id", test.id}, {"CohortWeight", test.CohortWeight}, {"values", values}});
    }
    document["ABTests"] = tests;
  }
  return document.dump(2);
}

}  // namespace Configuration
