#pragma once
// What the command line chose for this run; read by the scene builders.
#include <string>

#include "platform/ads/ad_mode.h"

struct GameOptions {
  bool headless = false;
  bool tablet = false;
  bool simple = false;
  bool autoplay = false;
  // Videos the bot may start in this run; negative: every one offered.
  int autoplayVideos = -1;
  platform::AdMode ads = platform::AdMode::Normal;
  // A configuration document read at start after the cached one and the data folder's config.json.
  std::string configFile;
};
