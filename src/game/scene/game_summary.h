#pragma once
// A one-line account of a run, for scripts and benchmarks.
#include <string>

class GameSession;

struct GameSummary {
  double seconds = 0;
  long frames = 0;
  double coins = 0;
  double gems = 0;
  double coinsPerSec = 0;
  int weapons = 0;
  int highestTier = 0;
  int tickets = 0;
  long wallMs = 0;
};

GameSummary Summarize(GameSession& session);
std::string ToJsonLine(const GameSummary& s);
