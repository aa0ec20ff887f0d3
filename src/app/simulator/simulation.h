#pragma once
// The balance simulator: the real game, headless, played by the developer bot as a player of one
// profile over simulated days. Between two sessions the game is closed and saved as a player leaves
// it, the wall clock jumps over the time away, and a new scene starts on the same data folder, so
// the return runs the game's own paths (offline earnings, the daily reward, ticket refills, reminders).
// The same options give the same result.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "app/simulator/milestones.h"
#include "app/simulator/player_profile.h"
#include "app/simulator/timeline.h"
#include "engine/date_time.h"

struct SimulationOptions {
  PlayerProfile profile = PlayerProfile::Casual;
  int days = 1;
  uint32_t seed = 1;
  std::filesystem::path configFile;  // a configuration document; empty: the game's own values
  // The simulated player's data folder. Whatever it holds is deleted first: every simulation is a new player.
  std::filesystem::path dataDir;
  // Midnight, local time, of the first simulated day.
  engine::DateTime firstDay = engine::DateTime::FromCivil(2030, 1, 7, 0, 0, 0, engine::DateTimeKind::Local);
};

struct SimulationProgress {
  double days = 0;  // simulated days behind the player
  int totalDays = 0;
  double fraction = 0;  // of the play the simulation holds, 0 to 1
};
using SimulationProgressFn = std::function<void(const SimulationProgress&)>;

struct SimulationResult {
  std::vector<TimelineRow> timeline;
  std::vector<Milestone> milestones;
  int sessions = 0;
};

// Minutes of play that the options hold.
double PlayMinutesOf(const SimulationOptions& options);
// `progress` is called after every minute of play.
SimulationResult RunSimulation(const SimulationOptions& options, const SimulationProgressFn& progress = {});
