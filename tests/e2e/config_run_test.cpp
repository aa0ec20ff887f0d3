// The program with a configuration document: the values it sets are the ones the game plays with,
// the document is cached for the next start, a broken one changes nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "e2e/child_process.h"
#include "engine/files.h"
#include "engine/store/prefs.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// One row of the configuration dump: the value as text, and the source that supplied it. The tests
// meet three sources: "component" for the game's own value, "file" and "cache".
struct Entry {
  std::string value, source;
};

// Each program run is a process of its own, so one run can affect the next only through what it
// leaves on disk. run.log is opened for appending, so within a test it gathers the stderr of every
// run so far.
class ConfigRun : public ::testing::Test {
 protected:
  // The program's stdout; stderr goes to run.log.
  std::string Run(std::vector<std::string> args) {
    // The program's path must come first, because the spawn takes argv[0] as the file to execute
    // and does not search PATH.
    args.insert(args.begin(), IA_PROGRAM);
    // Starts at -1 because RunAndRead leaves it untouched when the program cannot be started, and
    // the check below then fails too.
    int rc = -1;
    const std::string out = e2e::RunAndRead(args, {"LANG=en_US.UTF-8", "LC_ALL="}, dir.path() / "run.log", &rc);
    EXPECT_EQ(rc, 0) << engine::ReadFile(dir.path() / "run.log").value_or("");
    return out;
  }
  std::string Play(const fs::path& data, const std::vector<std::string>& extra = {}) {
    // The fixed seed and length let two plays be compared with each other.
    std::vector<std::string> args{"--headless", "--seconds", "60", "--seed", "3", "--data-dir", data.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return Run(args);
  }
  std::map<std::string, Entry> Dump(const fs::path& data) {
    std::map<std::string, Entry> entries;
    // With false as the last argument, text that is not JSON gives a discarded value instead of an
    // exception, and the map stays empty.
    const auto dump = nlohmann::json::parse(Run({"--dump-config", "--data-dir", data.string()}), nullptr, false);
    if (!dump.is_object()) return entries;
    for (const auto& e : dump["values"]) entries[e["key"]] = {e["value"], e["source"]};
    return entries;
  }
  // The summary line without the wall-clock time, which no two runs share.
  static std::string Played(const std::string& summary) {
    // Parsing and dumping again writes the keys in sorted order, so the comparison does not depend
    // on the layout of the line.
    auto line = nlohmann::json::parse(summary, nullptr, false);
    if (line.is_object()) line.erase("wall_ms");
    return line.dump();
  }
  size_t LogCount(const std::string& line) const {
    const std::string log = engine::ReadFile(dir.path() / "run.log").value_or("");
    size_t count = 0;
    for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++count;
    return count;
  }
  fs::path Document(const std::string& text) {
    const fs::path file = dir.path() / "doc.json";
    // The temporary stream closes at the end of this statement, so the whole text is on disk
    // before the program starts.
    std::ofstream(file) << text;
    return file;
  }
  static bool StoredSimpleVersion(const fs::path& data) {
    auto store = engine::SqlitePrefsStore::Open(data / engine::SqlitePrefsStore::FileName);
    return store && store->HasKey("SimpleVersion");
  }
  TempDir dir;
};

TEST_F(ConfigRun, TheDocumentsValuesArePlayedCachedAndUsedAgainWithoutIt) {
  const fs::path doc =
      Document(R"({"DefaultValues": {"interstitials_frequency": 600, "weapons_upgrade_cost_factor": 4.5}})");
  const fs::path data = dir.path() / "D";
  const std::string withDocument = Play(data, {"--config", doc.string()});
  EXPECT_TRUE(fs::exists(data / "save.txt"));
  EXPECT_FALSE(StoredSimpleVersion(data)) << "two keys leave the regular game regular";
  // The second play has a folder of its own and no document, so a difference could only come from
  // the two keys.
  EXPECT_EQ(Played(withDocument), Played(Play(dir.path() / "plain"))) << "neither key changes an idle first minute";

  // With the document gone and no --config passed, 600 and 4.5 can only come from what the first
  // play left in the data folder.
  fs::remove(doc);
  Play(data);
  std::map<std::string, Entry> dump = Dump(data);
  EXPECT_EQ(dump["interstitials_frequency"].value, "600");
  EXPECT_EQ(dump["interstitials_frequency"].source, "cache");
  EXPECT_EQ(dump["weapons_upgrade_cost_factor"].value, "4.5");
  EXPECT_EQ(dump["weapons_upgrade_cost_factor"].source, "cache");
  EXPECT_EQ(dump["simple_version_enabled"].value, "false");
  EXPECT_EQ(dump["x2_boost_length"].source, "component");
  EXPECT_EQ(dump["x2_boost_length"].value, "10") << "a key no document set keeps the game's own value";
}

TEST_F(ConfigRun, ADocumentThatIsNotJsonLogsOneLineAndChangesNothing) {
  // The text stops before its two closing braces. It is 49 characters long, so the parser meets
  // the end at column 50, the one the log must name.
  const fs::path doc = Document(R"({"DefaultValues": {"interstitials_frequency": 600)");
  const fs::path data = dir.path() / "D";
  Play(data, {"--config", doc.string()});
  EXPECT_EQ(LogCount("Configuration document " + doc.string() + " refused: not JSON at line 1, column 50: "), 1u);
  EXPECT_FALSE(fs::exists(data / "save.txt"));
  for (const auto& [key, entry] : Dump(data)) EXPECT_EQ(entry.source, "component") << key;
}

TEST_F(ConfigRun, ABrokenValueBesideAGoodOneIsLoggedAndTheGoodOneApplies) {
  const fs::path data = dir.path() / "D";
  fs::create_directories(data);
  // No --config here: the program finds config.json in its data folder. 2147483648 is one more
  // than a 32-bit int holds, and 1e400 is beyond the largest double, about 1.8e308.
  std::ofstream(data / "config.json") << R"({"DefaultValues": {"interstitials_frequency": "soon",
      "magnet_tickets_cost": 4, "super_upgrade_power": 2147483648, "flying_item_speed": "1e400",
      "golden_weapons_box": "maybe"}})";
  // The map is const, so the checks use at(), which throws on a key the dump lacks instead of
  // adding an empty entry.
  const std::map<std::string, Entry> dump = Dump(data);
  EXPECT_EQ(dump.at("magnet_tickets_cost").value, "4");
  EXPECT_EQ(dump.at("magnet_tickets_cost").source, "file");
  EXPECT_EQ(dump.at("interstitials_frequency").value, "120") << "the game's own value stays";
  EXPECT_EQ(dump.at("super_upgrade_power").value, "10");
  EXPECT_EQ(dump.at("golden_weapons_box").value, "true");
  EXPECT_NE(dump.at("flying_item_speed").value, "1e400");
  for (const char* key : {"interstitials_frequency", "super_upgrade_power", "flying_item_speed", "golden_weapons_box"})
    EXPECT_EQ(dump.at(key).source, "component") << key << ": a value the game does not play is not the file's";
  // Dump was the only run so far, so a count of 1 means a single start reports the value once.
  EXPECT_EQ(LogCount(R"(Configuration: "golden_weapons_box" = "maybe" is not true or false; left unchanged)"), 1u);
  EXPECT_EQ(LogCount("Configuration: \"interstitials_frequency\" = \"soon\" is not a whole number; left unchanged"),
            1u);
}

}  // namespace
