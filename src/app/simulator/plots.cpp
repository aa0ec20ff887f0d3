/*
 * Draws the simulator's timelines as PNG pictures by writing a gnuplot script and running gnuplot
 * on it. The table in Plots is the single source: PlotFileNames lists its files and PlotScript
 * makes one plot command from each row. DrawPlots ties the steps together and reports failure
 * through the log and its result.
 */
#include "app/simulator/plots.h"

#include "engine/files.h"
#include "engine/log.h"
#include "platform/process/process_runner.h"

namespace {

struct Plot {
  std::string_view file;
  std::string_view title;
  std::string_view ylabel;
  std::string_view y;  // gnuplot's expression of the value
};

// Each y expression names a column of the timeline's header line, so renaming a column there means
// changing it here. Income is drawn as a logarithm, which zero does not have; NaN makes gnuplot
// leave out that point.
const std::vector<Plot>& Plots() {
  static const std::vector<Plot> plots = {
      {"highest_tier.png", "Highest tier ever", "tier index", "column('highest_tier')"},
      {"level.png", "Player level", "level", "column('level')"},
      {"income.png", "Income", "log10 coins a second", "(column('income') > 0 ? log10(column('income')) : NaN)"},
      {"prestiges.png", "Prestiges", "prestiges taken", "column('prestiges')"},
      {"tanks.png", "Tanks", "tanks built", "column('tanks')"},
  };
  return plots;
}

// A text in gnuplot's single quotes, where a quote is written twice.
std::string Quoted(std::string_view text) {
  std::string out = "'";
  for (const char c : text) {
    // Doubles the quote: it's becomes 'it''s'.
    if (c == '\'') out += '\'';
    out += c;
  }
  return out + "'";
}

}  // namespace

const std::vector<std::string_view>& PlotFileNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> n;
    for (const Plot& p : Plots()) n.push_back(p.file);
    return n;
  }();
  return names;
}

std::string PlotScript(const std::filesystem::path& folder, const std::vector<PlotSeries>& series) {
  // The columnheaders setting lets the expressions find columns by name instead of by number. With
  // noenhanced, an underscore in a label is printed as it is instead of starting a subscript.
  std::string script =
      "set terminal pngcairo size 960,540 noenhanced\n"
      "set datafile separator ','\n"
      "set datafile columnheaders\n"
      "set key top left noenhanced\n"
      "set grid\n"
      "set xlabel 'simulated day'\n";
  for (const Plot& plot : Plots()) {
    script += "set output " + Quoted((folder / plot.file).string()) + "\n";
    script += "set title " + Quoted(plot.title) + "\n";
    script += "set ylabel " + Quoted(plot.ylabel) + "\n";
    script += "plot ";
    // All series of a picture go into one plot command, parted by commas, since a second plot
    // command would start a new picture. Steps hold a value level until the next row.
    for (size_t i = 0; i < series.size(); ++i) {
      if (i > 0) script += ", ";
      script += Quoted(series[i].timeline.string()) + " using (column('day')):(" + std::string(plot.y) + ")" +
                " with steps linewidth 2 title " + Quoted(series[i].label);
    }
    script += "\n";
  }
  return script;
}

bool DrawPlots(const std::filesystem::path& folder, const std::vector<PlotSeries>& series) {
  const std::filesystem::path script = folder / "plots.gp";
  if (!engine::WriteFileAtomic(script, PlotScript(folder, series))) {
    engine::Log::Error("Could not write the plot script " + script.string());
    return false;
  }
  platform::ProcessRunner& runner = platform::ProcessRunner::Current();
  // Checked after the script is written, so plots.gp stays in the folder and can be run by hand
  // later.
  if (!runner.Has("gnuplot")) {
    engine::Log::Error("gnuplot is not installed (scripts/deps.sh installs it); no plots were drawn");
    return false;
  }
  const std::optional<int> code = runner.Run({"gnuplot", script.string()});
  // An empty optional is not equal to 0, so a run that gave no exit code fails just like a
  // non-zero one.
  if (code == 0) return true;
  engine::Log::Error("gnuplot could not draw the plots of " + script.string());
  return false;
}
