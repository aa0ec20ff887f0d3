#pragma once
// The simulator's plots, drawn by gnuplot from the timelines: highest tier, player level, log10 of
// the income, prestiges and tanks against the simulated days, every timeline on the same axes.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct PlotSeries {
  std::string label;
  std::filesystem::path timeline;  // a timeline.csv
};

// The PNG files DrawPlots makes, in their folder.
const std::vector<std::string_view>& PlotFileNames();
// The gnuplot script that draws them into `folder`.
std::string PlotScript(const std::filesystem::path& folder, const std::vector<PlotSeries>& series);
// Writes plots.gp into `folder` and runs gnuplot on it; false, with a log line, when it cannot.
bool DrawPlots(const std::filesystem::path& folder, const std::vector<PlotSeries>& series);
