// Where documents come from at start: the cached copy, the data folder's config.json, the file given
// on the command line; each read one is cached, a broken one changes nothing.
#include <fstream>
#include <string>
#include <utility>

#include "engine/files.h"
#include "engine/game_object.h"
#include "game/config/config.h"
#include "game/config/config_loader.h"
#include "game/config/document_reader.h"
#include "game/monetisation/interstitials_manager.h"
#include "game/progression/upgrades/super_upgrade.h"
#include "support/game_fixture.h"

namespace {

using Configuration::Config;
using Configuration::ValueSource;

// Each test puts files into a fresh data folder, starts the game past the tutorial and reads the
// outcome in the managers that receive the values, in the log and in the cache file save.txt.
// Files must be written before Start, because documents are read as the game starts. The frequency
// is the usual probe: 120 means that no document was applied.
class ConfigSourcesTest : public GameFixture {
 protected:
  void Write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }
  std::filesystem::path DataDocument() const { return dir.path() / "config.json"; }
  std::filesystem::path Cache() const { return dir.path() / "save.txt"; }
  void Start(GameOptions options = DefaultOptions()) {
    StartPastTutorial(options);
    Frames(3);
  }
  Config& cfg() { return *Config::Instance(); }
};

TEST_F(ConfigSourcesTest, TheCommandLineFileWinsOverTheDataFolderAndBothOutliveTheRunInTheCache) {
  // The two documents overlap in one key only. The frequency goes from 400 to 450 by the command
  // line file, while the power of 4, which that file does not mention, must survive from
  // config.json, so documents merge key by key.
  Write(DataDocument(), R"({"DefaultValues": {"interstitials_frequency": 400, "super_upgrade_power": 4}})");
  const std::filesystem::path given = dir.path() / "given.json";
  Write(given, R"({"DefaultValues": {"interstitials_frequency": 450}})");
  GameOptions options = DefaultOptions();
  options.configFile = given.string();
  Start(options);
  EXPECT_FLOAT_EQ(InterstitialsManager::Instance()->duration, 450);
  EXPECT_EQ(SuperUpgrade::Instance()->Power, 4);
  ASSERT_TRUE(std::filesystem::exists(Cache()));

  // With config.json gone, the power of 4 can come only from the cache. given.json is still on
  // disk, so the source check at the end is what shows that 450 was cached too.
  std::filesystem::remove(DataDocument());
  Restart();
  Frames(3);
  EXPECT_FLOAT_EQ(InterstitialsManager::Instance()->duration, 450) << "read from the cache";
  EXPECT_EQ(SuperUpgrade::Instance()->Power, 4);
  EXPECT_EQ(cfg().config.SourceOf("interstitials_frequency"), ValueSource::Cache);
}

TEST_F(ConfigSourcesTest, ADocumentThatIsNotJsonLogsOneLineAndChangesNothing) {
  // Both closing braces are left off. The text is 49 characters long, so the parser meets the end
  // of input at column 50.
  Write(DataDocument(), R"({"DefaultValues": {"interstitials_frequency": 400)");
  Start();
  EXPECT_EQ(log.Count("Configuration document " + DataDocument().string() +
                      " refused: not JSON at line 1, column 50: syntax error while parsing object - unexpected end "
                      "of input; expected '}'; nothing changed"),
            1u);
  EXPECT_FLOAT_EQ(InterstitialsManager::Instance()->duration, 120);
  EXPECT_FALSE(std::filesystem::exists(Cache()));
  // The value 120 alone would not show this: the key must also not be marked as set by a document.
  EXPECT_FALSE(cfg().config.SetByDocument("interstitials_frequency"));
}

// What a start meets in the data folder: a refused document changes no value and leaves no cache,
// whether the bytes after it, its size or a key given twice refused it.
TEST_F(ConfigSourcesTest, AHostileDocumentAtStartIsNeitherAppliedNorCached) {
  const std::string good = R"({"DefaultValues": {"interstitials_frequency": 400}})";
  const std::pair<std::string, std::string> cases[] = {
      {good + std::string("\0garbage", 8), "not JSON at line 1, column 52: a NUL byte"},
      {good + std::string(Configuration::kMaxDocumentBytes * 3, ' '), "it is over 1048576 bytes"},
      {R"({"DefaultValues": {"interstitials_frequency": 400}, "DefaultValues": {}})",
       R"(the key "DefaultValues" appears twice in one object)"},
  };
  for (const auto& [text, reason] : cases) {
    SCOPED_TRACE(reason);
    // Each round overwrites the document and ends its session, so the next Start reads the new
    // text from the beginning. A cache left by one round would also reach the next, hence the
    // check in every round.
    Write(DataDocument(), text);
    Start();
    EXPECT_EQ(
        log.Count("Configuration document " + DataDocument().string() + " refused: " + reason + "; nothing changed"),
        1u);
    EXPECT_FLOAT_EQ(InterstitialsManager::Instance()->duration, 120);
    EXPECT_FALSE(std::filesystem::exists(Cache()));
    session->Close();
    session.reset();
  }
}

TEST_F(ConfigSourcesTest, ACutCacheIsLoggedAndIgnoredAndAMissingGivenFileIsNamed) {
  // The cut falls inside a key after 38 characters, so the error is at column 39. Both faults meet
  // in one start, which must still end with the default of 120.
  Write(Cache(), R"({"DefaultValues": {"interstitials_freq)");
  GameOptions options = DefaultOptions();
  options.configFile = (dir.path() / "absent.json").string();
  Start(options);
  EXPECT_EQ(log.Count("Configuration document " + Cache().string() +
                      " refused: not JSON at line 1, column 39: syntax error while parsing object key - invalid "
                      "string: missing closing quote; nothing changed"),
            1u);
  EXPECT_TRUE(log.Contains("Configuration file " + options.configFile + " not found; not read"));
  EXPECT_FLOAT_EQ(InterstitialsManager::Instance()->duration, 120);
}

// A source that answers on a later frame, as a configuration server would.
struct LaterSource : Configuration::ConfigSource {
  // Keeps the callback instead of calling it, so the test picks the frame of the answer. Request
  // is const, which is why the field is mutable.
  void Request(Delivery deliver) const override { held = std::move(deliver); }
  mutable Delivery held;
};

TEST_F(ConfigSourcesTest, ADocumentArrivingLaterIsAppliedOnTheNextFrameAndCached) {
  StartPastTutorial();
  auto later = std::make_shared<LaterSource>();
  // The source has to join the list before the first frames run, or the loader would not ask it;
  // the assertion on held checks that.
  scene().FindDeep("Config")->GetComponent<Configuration::ConfigLoader>()->sources.push_back(later);
  Frames(3);
  ASSERT_TRUE(later->held) << "asked at start";
  EXPECT_FLOAT_EQ(InterstitialsManager::Instance()->duration, 120);
  // Text, kind of source and a name make up the delivery. It comes after the start is over, and a
  // single frame must be enough to apply it.
  later->held({R"({"DefaultValues": {"interstitials_frequency": 480}})", ValueSource::File, "server"});
  Frames(1);
  EXPECT_FLOAT_EQ(InterstitialsManager::Instance()->duration, 480);
  EXPECT_TRUE(engine::ReadFile(Cache()).value_or("").find("480") != std::string::npos);
}

}  // namespace
