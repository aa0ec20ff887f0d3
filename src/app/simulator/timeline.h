#pragma once
// The simulator's timeline: one row per minute of play and one at the end of each session, and its
// CSV form (timeline.csv).
#include <filesystem>
#include <string>
#include <vector>

#include "app/simulator/game_state.h"

// When a row was taken, on the simulated clock and in play.
struct PlayMoment {
  std::string date;        // local "YYYY-MM-DD HH:MM:SS"
  double day = 0;          // days since the first day's midnight
  int session = 0;         // from 1
  double playMinutes = 0;  // over every session so far
  double gameSeconds = 0;  // the game's own time, sped up by its boosters
};

struct TimelineRow {
  PlayMoment at;
  bool sessionEnd = false;  // "session" in the kind column; "minute" otherwise
  GameState state;
};

std::string TimelineCsvHeader();
void AppendTimelineCsv(std::string& out, const TimelineRow& row);
// False, with a log line, when the file cannot be written.
bool WriteTimelineCsv(const std::filesystem::path& file, const std::vector<TimelineRow>& rows);
