#pragma once
// The command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/simulator/player_profile.h"
#include "engine/log.h"
#include "game/ui/game_options.h"
#include "platform/ads/ad_mode.h"

// --log-level CATEGORY=LEVEL, applied in the order typed.
struct LogLevelSetting {
  std::string category;  // a log category or "all"
  engine::LogLevel least;

  bool operator==(const LogLevelSetting&) const = default;
};

// What was typed; SessionConfig turns it into what the run plays.
struct AppOptions {
  GameOptions game;
  std::optional<platform::AdMode> ads;  // unset: chosen by whether the run has a window
  bool headless = false;
  // Headless frames paced at the game's frame rate in real time, for runs against a server.
  bool realtime = false;
  std::optional<double> seconds;
  std::string dataDir;
  std::optional<uint32_t> seed;
  std::string dumpUi;
  // Print the configuration's effective values as JSON and end.
  bool dumpConfig = false;
  std::string region;  // --region CC: the player's region over the environment's
  bool help = false;
  // Print the store's backups, or put backup N (as listed, newest is 1) in place of the store, and end.
  bool listBackups = false;
  std::optional<int> restoreBackup;
  std::vector<LogLevelSetting> logLevels;
  // --simulate PROFILE: the balance simulator plays --days N of that player into --out DIR, with the
  // --config document (or none) and, with --compare, a second document beside it.
  std::optional<PlayerProfile> simulate;
  int days = 1;
  std::string compareConfig;
  std::string outDir;
};

struct ParseResult {
  std::optional<AppOptions> options;
  std::string error;  // set when the command line is wrong
};

ParseResult ParseOptions(const std::vector<std::string>& args);
// "save=debug" read as a setting; empty when the category or the level is unknown.
std::optional<LogLevelSetting> ParseLogLevelSetting(const std::string& text);
std::string UsageText();
