/*
 * Settles the data folder in the caller's own options, so that later readers get the resolved
 * path, and carries on with just a logged error if creating it fails.
 */
#include "app/app_paths.h"

#include <filesystem>

#include "engine/files.h"
#include "engine/log.h"

void PrepareDataFolder(AppOptions& options) {
  if (options.dataDir.empty()) options.dataDir = engine::DefaultDataFolder().string();
  std::error_code ec;
  std::filesystem::create_directories(options.dataDir, ec);
  if (ec) engine::Log::Error("Could not create the data folder " + options.dataDir + ": " + ec.message());
  engine::DataFolder::Set(options.dataDir);
  engine::Log::SetFile(std::filesystem::path(options.dataDir) / "idle-armory.log");
}
