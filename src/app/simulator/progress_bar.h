#pragma once
// The simulator's progress on stderr: a bar redrawn in place on a terminal; elsewhere (a CI log) one
// line per simulated day.
#include <chrono>
#include <cstdio>

#include "app/simulator/simulation.h"

class ProgressBar {
 public:
  ProgressBar(std::FILE* out, bool terminal);

  // `fraction` of all the work this command does, which may be more than one simulation.
  void Show(const SimulationProgress& progress, double fraction);
  void Finish();

 private:
  double SecondsLeft(double fraction) const;

  std::FILE* out_;
  bool terminal_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point drawn_{};
  int dayShown_ = 0;
  double runFraction_ = 0;
  bool drawnOnce_ = false;
};
