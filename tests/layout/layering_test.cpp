// The build gives each layer its own include root, so an upward include already fails to compile;
// this scan names every breach at once, and also guards the rules the compiler cannot see.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(IA_SOURCE_DIR) / "src";

// Lower layers first; a file may include its own layer and those before it.
const std::vector<std::string> kLayers = {"engine", "platform", "game", "desktop", "app"};

// The place of `name` in `order`, or -1 when it has none.
int PlaceIn(const std::vector<std::string>& order, const std::string& name) {
  for (size_t i = 0; i < order.size(); ++i)
    if (order[i] == name) return static_cast<int>(i);
  return -1;
}

int Rank(const std::string& layer) { return PlaceIn(kLayers, layer); }

struct Include {
  std::string file;  // relative to src/
  std::string target;
};

std::vector<Include> ReadIncludes() {
  static const std::regex kLine(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::vector<Include> out;
  for (const auto& entry : fs::recursive_directory_iterator(kSource)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::ifstream in(entry.path());
    std::string line;
    std::smatch m;
    while (std::getline(in, line))
      if (std::regex_search(line, m, kLine)) out.push_back({fs::relative(entry.path(), kSource).string(), m[1]});
  }
  return out;
}

// Read once: every rule below scans the same tree.
const std::vector<Include>& ProjectIncludes() {
  static const std::vector<Include> includes = ReadIncludes();
  return includes;
}

std::string FirstPart(const std::string& path) { return path.substr(0, path.find('/')); }

// The game's folders, lower first: the kit every feature builds with, the features, and the assembly
// that creates and wires them all. The features stand in the order their includes run against least.
// scripts/count_upward_includes.sh reads this list.
const std::vector<std::string> kGameFolders = {"ui",          "monetisation", "board",      "services", "boosters",
                                               "progression", "config",       "crosspromo", "devtools", "scene"};

// The includes between features that still run back up, as "from -> to"; none may be added, and one
// that is gone leaves the list.
const std::set<std::string> kArrowsBackUp = {
    "monetisation -> board",
    "monetisation -> config",
    "board -> services",
    "board -> boosters",
    "board -> progression",
    "board -> config",
    "services -> config",
    "boosters -> progression",
    "boosters -> config",
    "progression -> config",
    // The feedback mail reads the tickets' own count key, and the rate and share boxes whether the
    // premium prestige ran, through their owners' constants rather than copies of the texts.
    "services -> boosters",
    "services -> progression",
};

// The folder under game/ of a path relative to src/, or empty outside the game.
std::string GameFolder(const std::string& path) {
  if (!path.starts_with("game/")) return {};
  const std::string rest = path.substr(5);
  const size_t slash = rest.find('/');
  return slash == std::string::npos ? std::string() : rest.substr(0, slash);
}

int GameRank(const std::string& folder) { return PlaceIn(kGameFolders, folder); }

TEST(Layering, NoFileIncludesALayerAboveItsOwn) {
  std::vector<std::string> breaches;
  for (const Include& inc : ProjectIncludes()) {
    const int from = Rank(FirstPart(inc.file));
    const int to = Rank(FirstPart(inc.target));
    if (from < 0 || to < 0) continue;  // a system or third-party header
    if (to > from) breaches.push_back(inc.file + " includes " + inc.target);
  }
  EXPECT_TRUE(breaches.empty()) << ::testing::PrintToString(breaches);
}

TEST(Layering, EveryGameFolderHasItsPlaceInTheOrder) {
  for (const auto& entry : fs::directory_iterator(kSource / "game")) {
    if (!entry.is_directory()) continue;
    EXPECT_GE(GameRank(entry.path().filename().string()), 0) << entry.path().filename();
  }
}

TEST(Layering, TheKitIncludesNoFeatureAndNoFeatureIncludesTheAssembly) {
  std::vector<std::string> breaches;
  for (const Include& inc : ProjectIncludes()) {
    const std::string from = GameFolder(inc.file), to = GameFolder(inc.target);
    if (from.empty() || to.empty() || from == to) continue;
    if (from == "ui" || to == "scene") breaches.push_back(inc.file + " includes " + inc.target);
  }
  EXPECT_TRUE(breaches.empty()) << ::testing::PrintToString(breaches);
}

TEST(Layering, NoFeatureGainsAnIncludeBackUpTheOrder) {
  std::set<std::string> arrows;
  std::vector<std::string> newBreaches;
  for (const Include& inc : ProjectIncludes()) {
    const std::string from = GameFolder(inc.file), to = GameFolder(inc.target);
    if (from.empty() || to.empty() || GameRank(to) <= GameRank(from)) continue;
    const std::string arrow = from + " -> " + to;
    arrows.insert(arrow);
    if (!kArrowsBackUp.contains(arrow)) newBreaches.push_back(inc.file + " includes " + inc.target);
  }
  EXPECT_TRUE(newBreaches.empty()) << ::testing::PrintToString(newBreaches);
  for (const std::string& known : kArrowsBackUp) EXPECT_TRUE(arrows.contains(known)) << known << " is gone";
}

TEST(Layering, DevtoolsAreWiredOnlyFromTheAutoplayBuilder) {
  std::vector<std::string> breaches;
  for (const Include& inc : ProjectIncludes()) {
    if (!inc.target.starts_with("game/devtools/")) continue;
    if (inc.file.starts_with("game/devtools/") || inc.file == "game/scene/main_scene.cpp") continue;
    breaches.push_back(inc.file + " includes " + inc.target);
  }
  EXPECT_TRUE(breaches.empty()) << ::testing::PrintToString(breaches);
}

TEST(Layering, NoSourceFolderHoldsMoreThanAboutThirtyModules) {
  constexpr size_t kMostModules = 32;
  std::map<std::string, std::set<std::string>> modules;  // folder -> file names without extension
  for (const auto& entry : fs::recursive_directory_iterator(kSource)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    modules[fs::relative(entry.path().parent_path(), kSource).string()].insert(entry.path().stem().string());
  }
  for (const auto& [folder, names] : modules) EXPECT_LE(names.size(), kMostModules) << folder;
}

}  // namespace
