#pragma once
// What a simulated player's game holds at one moment, read from the running scene.
#include <cstdint>

#include "engine/scene.h"

class PlayCounters;

// The marks of progress that make milestones.
struct ProgressMarks {
  int32_t highestTier = 0;  // tier index of any game, prestiges included
  int32_t tanks = 0;
  int prestiges = 0;
  int32_t level = 0;  // the stored level, 0 to the cap
};

struct GameState {
  ProgressMarks marks;
  int32_t boardTier = 0;  // highest tier index standing on the board now
  double coins = 0;
  double income = 0;           // coins a second, as the board pays and shows them now
  double earnedPerSecond = 0;  // coins the weapons paid a second over the last minute
  double xCoins = 0;
  int32_t tickets = 0;
  int32_t gunParts = 0;
  int32_t rarityLevels = 0;  // rarity levels raised over the whole collection
  int32_t achievementLevels = 0;
  int videos = 0;
  int32_t dailyRewards = 0;
  double offlineCoins = 0;  // what this session's welcome back paid
};

ProgressMarks ReadProgressMarks(const PlayCounters& counters);
GameState ReadGameState(engine::Scene& scene, const PlayCounters& counters);
