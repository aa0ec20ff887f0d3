#pragma once
// What the command line chose for this run; read by the scene builders.
#include "platform/ads/ad_mode.h"

struct GameOptions {
  bool headless = false;
  bool tablet = false;
  bool simple = false;
  bool autoplay = false;
  platform::AdMode ads = platform::AdMode::Normal;
};
