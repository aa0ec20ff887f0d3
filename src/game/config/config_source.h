#pragma once
// Where configuration documents come from. The game reads files today; a configuration server can be
// another source without touching how documents are read or applied.
#include <filesystem>
#include <functional>
#include <string>

#include "game/config/parse_json.h"

namespace Configuration {

struct ConfigDocument {
  std::string text;
  ValueSource source;
  std::string origin;  // the file or address it came from, for the line that refuses it
};

class ConfigSource {
 public:
  using Delivery = std::function<void(ConfigDocument)>;
  virtual ~ConfigSource() = default;
  // Hands the source's document to `deliver`, at once or on a later frame (a server answers later);
  // a source that has none never calls it.
  virtual void Request(Delivery deliver) const = 0;
};

// A document in a file. A file that is absent is no document; an optional one says nothing about it.
// Only what the reader can take is read: one byte past its limit refuses the rest unread.
class FileConfigSource : public ConfigSource {
 public:
  FileConfigSource(std::filesystem::path file, bool optional) : file_(std::move(file)), optional_(optional) {}
  void Request(Delivery deliver) const override;

 private:
  std::filesystem::path file_;
  bool optional_;
};

}  // namespace Configuration
