#pragma once
// What the command line chose for this run; read by the scene builders.
#include <string>

struct GameOptions {
  bool headless = false;
  bool tablet = false;
  bool simple = false;
  bool autoplay = false;
  std::string ads;  // normal | instant | none | flaky; empty until the command line is read
};
