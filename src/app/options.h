#pragma once
// The command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/scene/game_options.h"

struct AppOptions {
  GameOptions game;
  bool headless = false;
  std::optional<double> seconds;
  std::string dataDir;
  std::optional<uint32_t> seed;
  std::string dumpUi;
  std::string region;  // --region CC: the player's region over the environment's
  bool help = false;
};

struct ParseResult {
  std::optional<AppOptions> options;
  std::string error;  // set when the command line is wrong
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string UsageText();
