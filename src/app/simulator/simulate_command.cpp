/*
 * Plays one simulation per configuration document, one after the other, and keeps the results of
 * each in its own folder. RunsOf lists the documents; RunSimulateCommand makes the folders, sends
 * the log to a file, simulates each run under one shared progress bar, writes the CSV files and
 * prints the line built by SummaryOf. The plots come last because DrawPlots is given the timeline
 * files of all runs.
 */
#include "app/simulator/simulate_command.h"

#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/simulator/plots.h"
#include "app/simulator/progress_bar.h"
#include "app/simulator/simulation.h"
#include "engine/log.h"

namespace {

struct DocumentRun {
  std::string label;
  std::filesystem::path configFile;
  std::filesystem::path folder;  // where its CSV files go; the player's data folder is player/ in it
};

std::vector<DocumentRun> RunsOf(const AppOptions& options) {
  const std::filesystem::path out = options.outDir;
  auto label = [](const std::filesystem::path& file) {
    return file.empty() ? std::string("the game's own values") : file.filename().string();
  };
  // The first run uses the output folder itself and the second a subfolder, so neither their CSV
  // files nor their player folders collide.
  std::vector<DocumentRun> runs = {{label(options.game.configFile), options.game.configFile, out}};
  if (!options.compareConfig.empty())
    runs.push_back({label(options.compareConfig), options.compareConfig, out / "compare"});
  // Labels are bare file names, so a/game.json and b/game.json would look alike in the summaries
  // and the plot series.
  if (runs.size() == 2 && runs[0].label == runs[1].label) {
    runs[0].label += " (--config)";
    runs[1].label += " (--compare)";
  }
  return runs;
}

nlohmann::ordered_json SummaryOf(const AppOptions& options, const DocumentRun& run, const SimulationResult& result,
                                 double wallSeconds) {
  nlohmann::ordered_json j;
  j["profile"] = PlayerProfileName(*options.simulate);
  j["days"] = options.days;
  j["seed"] = options.seed.value_or(1);
  j["document"] = run.label;
  j["sessions"] = result.sessions;
  j["timeline"] = (run.folder / "timeline.csv").string();
  // Without a timeline there is no last state, so the player's marks are left out.
  if (!result.timeline.empty()) {
    const GameState& last = result.timeline.back().state;
    j["highest_tier"] = last.marks.highestTier;
    j["level"] = last.marks.level;
    j["tanks"] = last.marks.tanks;
    j["prestiges"] = last.marks.prestiges;
    j["videos"] = last.videos;
  }
  // Keeps one decimal: 12.34 becomes 123.4, then 123, then 12.3.
  j["wall_s"] = std::round(wallSeconds * 10) / 10;
  return j;
}

}  // namespace

// options.simulate must hold a profile here. A CSV file that cannot be written does not stop the
// remaining runs or the plots, but it turns the exit code into 1.
int RunSimulateCommand(const AppOptions& options, std::FILE* out, std::FILE* progress) {
  const std::vector<DocumentRun> runs = RunsOf(options);
  std::error_code ec;
  for (const DocumentRun& run : runs) std::filesystem::create_directories(run.folder, ec);
  if (ec) {
    std::fprintf(stderr, "idle-armory: could not make %s: %s\n", options.outDir.c_str(), ec.message().c_str());
    return 1;
  }
  // The game's lines go to the log file; stderr keeps the progress bar.
  engine::Log::SetFile(std::filesystem::path(options.outDir) / engine::Log::FileName);
  engine::Log::SetStderr(false);

  ProgressBar bar(progress, isatty(fileno(progress)) == 1);
  bool written = true;
  std::vector<PlotSeries> series;
  for (size_t i = 0; i < runs.size(); ++i) {
    const DocumentRun& run = runs[i];
    SimulationOptions sim;
    sim.profile = *options.simulate;
    sim.days = options.days;
    sim.seed = options.seed.value_or(1);
    sim.configFile = run.configFile;
    sim.dataDir = run.folder / "player";
    const auto started = std::chrono::steady_clock::now();
    const SimulationResult result = RunSimulation(sim, [&](const SimulationProgress& p) {
      // Each run is an equal share of the whole: halfway through the second of two, (1 + 0.5) / 2
      // = 0.75.
      bar.Show(p, (static_cast<double>(i) + p.fraction) / static_cast<double>(runs.size()));
    });
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // The call stands to the left of && so that it still runs after an earlier failure.
    written = WriteTimelineCsv(run.folder / "timeline.csv", result.timeline) && written;
    written = WriteMilestonesCsv(run.folder / "milestones.csv", result.milestones) && written;
    series.push_back({run.label, run.folder / "timeline.csv"});
    std::fprintf(out, "%s\n", SummaryOf(options, run, result, wall).dump().c_str());
    std::fflush(out);
  }
  // Ends the bar's line, so that a later message does not continue on it.
  bar.Finish();
  const bool drawn = DrawPlots(options.outDir, series);
  engine::Log::SetStderr(true);
  if (!drawn)
    std::fprintf(stderr, "idle-armory: the plots were not drawn; see %s\n",
                 (std::filesystem::path(options.outDir) / engine::Log::FileName).c_str());
  return written && drawn ? 0 : 1;
}
