#pragma once
// A headless session of the real game on the data folder `folder`, as the save tests play one: instant
// ads, a fixed seed, the bot when asked.
#include <filesystem>

#include "game/scene/game_session.h"

inline GameSession::Config SaveSessionIn(const std::filesystem::path& folder, bool autoplay) {
  GameSession::Config config;
  config.options.headless = true;
  config.options.ads = platform::AdMode::Instant;
  config.options.autoplay = autoplay;
  config.dataDir = folder;
  config.seed = 3;
  return config;
}
