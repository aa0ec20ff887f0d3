/*
 * Reads a configuration document from a file and hands it over before Request returns; a missing
 * or unreadable file means the callback is never run.
 */
#include "game/config/config_source.h"

#include <optional>

#include "engine/files.h"
#include "engine/log.h"
#include "game/config/document_reader.h"

namespace Configuration {

void FileConfigSource::Request(Delivery deliver) const {
  std::error_code ec;
  // With an error_code a file-system failure does not throw; it counts as not found.
  if (file_.empty() || !std::filesystem::is_regular_file(file_, ec)) {
    if (!optional_) engine::Log::Warning("Configuration file " + file_.string() + " not found; not read");
    return;
  }
  std::optional<std::string> text = engine::ReadFileStart(file_, kMaxDocumentBytes + 1);
  if (!text) {
    engine::Log::Warning("Configuration file " + file_.string() + " cannot be read; not read");
    return;
  }
  deliver({std::move(*text), ValueSource::File, file_.string()});
}

}  // namespace Configuration
