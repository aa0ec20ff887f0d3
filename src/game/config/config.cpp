/*
 * Turns a JSON document into tuning values and a list of A/B tests, and moves documents to and
 * from the cache file. Processjson does the reading for fresh and cached text alike; ReadValues
 * filters each block of values and hands the survivors to a callback, which stores them as
 * defaults or in a test. Documents build up in the shared `config` member: a later one overwrites
 * the keys it names and leaves the others. The ids of the tests then go to the ABTestsManager to
 * check the player's stored choice.
 */
#include "game/config/config.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "game/config/ab_tests_manager.h"
#include "game/config/document_reader.h"
#include "game/config/tuning_keys.h"

namespace Configuration {
namespace {

using nlohmann::json;

// A weight beyond what a float holds is no number a draw can meet.
std::optional<float> ReadWeight(const json& weight) {
  // Accepts a JSON number or a text with a decimal comma or point: "12,5" becomes "12.5" and is
  // read as 12.5. Other JSON types leave the value empty.
  std::optional<double> value;
  if (weight.is_number()) {
    value = weight.get<double>();
  } else if (weight.is_string()) {
    std::string text = weight.get<std::string>();
    std::replace(text.begin(), text.end(), ',', '.');
    value = ReadDecimal(text);
  }
  // The range is tested on the double, before the cast, because converting a value beyond float's
  // range is undefined behaviour.
  if (!value || !std::isfinite(*value) || std::abs(*value) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(*value);
}

void LogSkipped(std::string_view where, std::string_view key, std::string_view why) {
  engine::Log::Warning("Configuration: " + std::string(where) + " " + engine::Quoted(key) +
                       " skipped: " + std::string(why));
}

// Each member of a values block that names a readable key, with its text; the rest is logged.
template <typename Store>
void ReadValues(const json& block, std::string_view where, bool inTest, Store store) {
  // A bad block or member costs just itself: the block is left out as a whole if it is no object,
  // otherwise each member is judged alone and the loop goes on.
  if (!block.is_object()) {
    engine::Log::Warning("Configuration: " + std::string(where) + " is not an object; skipped");
    return;
  }
  for (const auto& [name, value] : block.items()) {
    const TuningKey* key = FindTuningKey(name);
    if (!key) {
      LogSkipped(where, name, "not a known key");
      continue;
    }
    // The defaults-only key sets the chance to join a test at all, so a test may not change it;
    // the default values may.
    if (name == kNeverReadKey || (inTest && name == kDefaultsOnlyKey)) {
      LogSkipped(where, name,
                 inTest && name == kDefaultsOnlyKey ? "set by the default values only" : "never read from a document");
      continue;
    }
    // Values are kept as text whatever their JSON type, so the same check and the same callback
    // serve numbers, switches and strings. The levels key skips the Playable check below and is
    // stored as it comes.
    const std::optional<std::string> text = ValueText(value);
    if (!text) {
      LogSkipped(where, name, "its value is " + std::string(value.type_name()));
      continue;
    }
    // A value the game cannot play is not kept, so neither the cache nor a later start sees it.
    if (name != kLevelsKey && !Playable(*key, *text)) continue;
    store(name, *text);
  }
}

}  // namespace

bool Config::Processjson(std::string_view jsonString, ValueSource source, std::string_view origin) {
  const DocumentReading reading = ReadDocument(jsonString);
  // Leaves before anything is written to `config`, so a refused document keeps the values read
  // earlier.
  if (!reading.refusal.empty()) {
    LogRefusedDocument(origin, reading.refusal);
    return false;
  }
  const json& document = reading.document;
  if (const auto defaults = document.find("DefaultValues"); defaults != document.end())
    ReadValues(*defaults, "DefaultValues", false,
               [&](const std::string& key, const std::string& text) { config.SetParamether(key, text, source); });
  if (const auto tests = document.find("ABTests"); tests != document.end() && tests->is_array() && !tests->empty()) {
    // Tests are gathered aside and replace the old list as a whole at the end. If the array is
    // empty or every element is skipped, the earlier list stays.
    std::vector<ABTest> read;
    for (const json& element : *tests) {
      if (!element.is_object()) {
        engine::Log::Warning("Configuration: an A/B test that is not an object; skipped");
        continue;
      }
      ABTest test;
      const auto id = element.find("id");
      // A missing or unusable id becomes an empty one and the test is still kept; a missing weight
      // drops it.
      if (id != element.end()) test.id = ValueText(*id).value_or("");
      const auto weight = element.find("CohortWeight");
      const std::optional<float> cohortWeight = weight == element.end() ? std::nullopt : ReadWeight(*weight);
      if (!cohortWeight) {
        LogSkipped("A/B test", test.id, "its CohortWeight is not a number");
        continue;
      }
      test.CohortWeight = *cohortWeight;
      // A test without values is valid: its players are counted in the test but play with the
      // defaults.
      if (const auto values = element.find("values"); values != element.end())
        ReadValues(*values, "A/B test " + test.id, true,
                   [&](const std::string& key, const std::string& text) { test.Paramethers[key] = text; });
      read.push_back(std::move(test));
    }
    if (!read.empty()) config.aBTests = std::move(read);
  }
  // Reached even when single values were skipped: true means that the document was readable, not
  // that each value was taken.
  DebugValues();
  return true;
}

void Config::SaveConfigToFile(std::string_view saveStr) {
  const std::filesystem::path file = engine::DataFolder::File(kCacheFile);
  // Without a data folder nothing is saved and the values live on in memory for this run. The
  // read-out gets its line only after a successful write.
  if (file.empty() || !engine::DataFolder::Create()) return;
  if (engine::WriteFileAtomic(file, saveStr)) AppendDebug("\nconfig saved to file");
}

bool Config::LoadConfigFromFile() {
  const std::filesystem::path file = engine::DataFolder::File(kCacheFile);
  // No cache is the normal case on a first start, so it returns false without a warning, unlike a
  // file that exists but cannot be read.
  if (file.empty() || !std::filesystem::exists(file)) return false;
  // One byte past the limit is enough to refuse an outsized file without reading it all.
  const std::optional<std::string> text = engine::ReadFileStart(file, kMaxDocumentBytes + 1);
  if (!text) {
    engine::Log::Warning("The cached configuration cannot be read; ignored");
    return false;
  }
  // Cached text passes the same checks as a new document, and its values are marked as coming from
  // the cache. A refused cache returns false, so the loader does not count it as something to
  // apply.
  if (!Processjson(*text, ValueSource::Cache, file.string())) return false;
  AppendDebug("\nconfig loaded from file");
  return true;
}

// Empty when no test list was read, which CheckIfABTestTurnedOff takes as the stored test being
// gone.
std::vector<std::string> Config::TestIds() const {
  std::vector<std::string> ids;
  if (config.aBTests)
    for (const ABTest& test : *config.aBTests) ids.push_back(test.id);
  return ids;
}

void Config::CheckIfABTestsTurnedOff() {
  if (auto* tests = gameObject()->GetComponent<ABTestsManager>()) tests->CheckIfABTestTurnedOff(TestIds());
}

// Lists the merged state after a document, not just what that document said, and adds a new block
// to the read-out each time.
void Config::DebugValues() {
  std::string text;
  for (const TuningKey& key : TuningKeys()) text += std::string(key.name) + " " + config.GetValue(key.name) + "\n";
  text += "\n \nAB Tests:";
  if (config.aBTests)
    for (const ABTest& test : *config.aBTests)
      text += "\n id " + test.id + " CohortWeight " + ShortestText(test.CohortWeight);
  text += "\n";
  AppendDebug(text);
}

void Config::AppendDebug(std::string_view text) {
  if (debugText) debugText->text += std::string(text);
}

}  // namespace Configuration
