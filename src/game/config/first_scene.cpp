/*
 * Decides whether the game starts in the simplified scene, from the start options, the stored
 * choice and the presence of a configuration document.
 */
#include "game/config/first_scene.h"

#include <filesystem>

#include "engine/files.h"
#include "engine/store/prefs.h"
#include "game/config/config.h"
#include "game/config/simple_version.h"

namespace Configuration {

bool StartsSimplified(const GameOptions& options) { return StartsSimplified(options, SimpleVersion::Stored()); }

bool StartsSimplified(const GameOptions& options, bool storedChoice) {
  if (options.simple) return true;
  if (!storedChoice) return false;
  std::error_code ec;
  // A named configuration file counts without a look at the disk; the other two must exist.
  return !options.configFile.empty() || std::filesystem::exists(engine::DataFolder::File(Config::kCacheFile), ec) ||
         std::filesystem::exists(engine::DataFolder::File(Config::kDataFolderDocument), ec);
}

}  // namespace Configuration
