// Replays the fuzz seed corpus of the configuration reader through the real scene: files named
// "valid_*" must be read, "broken_*" refused with nothing changed; every file is applied and the game
// plays on.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/config/ab_tests_manager.h"
#include "game/config/config.h"
#include "game/config/config_handler.h"
#include "game/config/simple_version.h"
#include "game/scene/main_scene.h"
#include "support/game_fixture.h"

namespace {

namespace fs = std::filesystem;
using Configuration::Config;

// The path points into the source tree, so the tree must still be there when the test runs.
const fs::path kCorpus = fs::path(IA_SOURCE_DIR) / "fuzz" / "corpus" / "config_document";

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// text.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ConfigCorpusTest : public GameFixture {
 protected:
  // Each file meets a fresh regular game.
  void Replay(const std::string& text, bool& read) {
    // Clears the stored test and scene choice, so one file's outcome cannot reach the next.
    store.DeleteAll();
    StartPastTutorial();
    Frames(1);
    read = Config::Instance()->Processjson(text);
    if (!read) {
      // parseJSON without an argument gives the built-in values, so a refused file must leave each
      // key at its default.
      EXPECT_EQ(Config::Instance()->config.Paramethers, Configuration::parseJSON().Paramethers);
    }
    engine::GameObject* object = scene().FindDeep("Config");
    object->GetComponent<Configuration::ConfigHandler>()->ApplyConfig(Config::Instance()->config);
    // Comes before the join, so that a stored test the document lacks is settled first.
    Config::Instance()->CheckIfABTestsTurnedOff();
    object->GetComponent<Configuration::ABTestsManager>()->TryJoinToTestGroup(Config::Instance()->config);
    // The object pointer is not used beyond here: a document may ask for the simplified scene, and
    // running frames can replace the scene that owns it.
    Seconds(2);
    EXPECT_TRUE(Config::Instance()) << "the game plays on";
    session->Close();
    session.reset();
  }
};

TEST_F(ConfigCorpusTest, EveryFileReadsAsItsNameSaysAndAppliesWithoutHarm) {
  ASSERT_TRUE(fs::is_directory(kCorpus)) << kCorpus;
  size_t valid = 0, broken = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(kCorpus)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    bool read = false;
    Replay(ReadText(entry.path()), read);
    if (name.starts_with("valid_")) {
      EXPECT_TRUE(read);
      ++valid;
    }
    // A file with neither prefix is still applied and played, but its read result is not judged.
    if (name.starts_with("broken_")) {
      EXPECT_FALSE(read);
      ++broken;
    }
  }
  // Without these counts, an empty or renamed corpus would let the loop pass without checking
  // anything.
  EXPECT_GT(valid, 0u);
  EXPECT_GT(broken, 0u);
}

}  // namespace
