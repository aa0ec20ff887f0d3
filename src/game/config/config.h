#pragma once
// Reads configuration documents: a block of default values and a list of A/B tests, JSON, into the
// tuning values; keeps the last document read in "/save.txt" so the next start has it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/singleton_behaviour.h"
#include "engine/ui/ui.h"
#include "game/config/parse_json.h"

namespace Configuration {

class Config : public engine::SingletonBehaviour<Config> {
 public:
  static constexpr const char* kCacheFile = "/save.txt";
  // A document a designer leaves in the data folder, read at every start after the cache.
  static constexpr const char* kDataFolderDocument = "/config.json";

  parseJSON config;
  engine::Ref<engine::Text> debugText;

  // Reads one document into `config`. A document the reader refuses (document_reader.h) changes
  // nothing and logs one line naming `origin`, its file. Values that cannot be stored (objects,
  // arrays, nulls) or are not of their key's kind, unknown keys and tests without a usable weight
  // are logged with their key and skipped. Returns whether the document was read.
  bool Processjson(std::string_view jsonString, ValueSource source = ValueSource::File, std::string_view origin = {});
  // Written beside and renamed into place, so a cut write never leaves half a document.
  void SaveConfigToFile(std::string_view saveStr);
  bool LoadConfigFromFile();
  // The ids of the tests of the document, in order.
  std::vector<std::string> TestIds() const;
  // Sends a player whose stored test this document no longer has to the reference group.
  void CheckIfABTestsTurnedOff();
  void DebugValues();

 private:
  void AppendDebug(std::string_view text);
};

}  // namespace Configuration
