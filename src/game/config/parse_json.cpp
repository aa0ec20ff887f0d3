/*
 * Keeps the text and the origin of each tuning value in two maps. The constructor fills the first
 * from the tuning table, and SetParamether changes only keys found there, so the table decides
 * which keys it accepts.
 */
#include "game/config/parse_json.h"

#include "game/config/tuning_keys.h"

namespace Configuration {

std::string_view ValueSourceName(ValueSource source) {
  switch (source) {
    case ValueSource::Default:
      return "component";
    case ValueSource::Cache:
      return "cache";
    case ValueSource::File:
      return "file";
    case ValueSource::Test:
      return "test";
  }
  return "component";
}

parseJSON::parseJSON() {
  for (const TuningKey& key : TuningKeys()) Paramethers.emplace(std::string(key.name), std::string(key.defaultValue));
}

std::string parseJSON::GetValue(std::string_view paramether) const {
  const auto found = Paramethers.find(paramether);
  return found == Paramethers.end() ? std::string() : found->second;
}

void parseJSON::SetParamether(std::string_view paramether, std::string_view val, ValueSource source) {
  const auto found = Paramethers.find(paramether);
  if (found == Paramethers.end()) return;
  found->second = std::string(val);
  // The origin is recorded even when the text equals the default: a document that sets
  // "interstitials_frequency" to "300" still counts as having set it.
  sources_[std::string(paramether)] = source;
}

ValueSource parseJSON::SourceOf(std::string_view paramether) const {
  const auto found = sources_.find(paramether);
  return found == sources_.end() ? ValueSource::Default : found->second;
}

}  // namespace Configuration
