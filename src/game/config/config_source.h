#pragma once
// Where configuration documents come from. The game reads files today; a configuration server can be
// another source without touching how documents are read or applied.
#include <filesystem>
#include <optional>
#include <string>

#include "game/config/parse_json.h"

namespace Configuration {

struct ConfigDocument {
  std::string text;
  ValueSource source;
};

class ConfigSource {
 public:
  virtual ~ConfigSource() = default;
  // The document the source holds now; nullopt when it has none.
  virtual std::optional<ConfigDocument> Fetch() const = 0;
};

// A document in a file. A file that is absent is no document; an optional one says nothing about it.
class FileConfigSource : public ConfigSource {
 public:
  FileConfigSource(std::filesystem::path file, bool optional) : file_(std::move(file)), optional_(optional) {}
  std::optional<ConfigDocument> Fetch() const override;

 private:
  std::filesystem::path file_;
  bool optional_;
};

}  // namespace Configuration
