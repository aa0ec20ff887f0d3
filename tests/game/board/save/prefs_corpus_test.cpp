// Replays the seed corpus of the store fuzz target as the game's prefs.sqlite3: each file opens (or
// is moved aside untouched), loads into the real scene, is saved, and opens again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/store/prefs.h"
#include "game/board/save/save.h"
#include "game/scene/game_session.h"
#include "support/game_fixture.h"

namespace {

namespace fs = std::filesystem;

// The corpus is read from the source tree, and each seed is copied before use, so a run never
// changes the seeds.
const fs::path kCorpus = fs::path(IA_SOURCE_DIR) / "fuzz" / "corpus" / "prefs_load";

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened gives an empty
// string.
std::string FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<fs::path> AsideFiles(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos) found.push_back(entry.path());
  return found;
}

// Reads as many entries as the count says. A missing tier becomes -1 and still adds to the size,
// while a missing count gives an empty list.
std::vector<int> StoredTiers(const engine::PrefsStore& store) {
  std::vector<int> tiers;
  for (int i = 0; i < store.GetInt("AllMinionsCount", 0); ++i) tiers.push_back(store.GetInt(Save::TierKey(i), -1));
  std::sort(tiers.begin(), tiers.end());
  return tiers;
}

// Runs four seconds because a save asked for in the first three is not carried out. The save comes
// before Close, while the session's Save object still exists.
void PlayAndSave(engine::PrefsStore& store, const fs::path& folder) {
  GameSession::Config config;
  config.options.headless = true;
  config.options.ads = platform::AdMode::Instant;
  config.dataDir = folder;
  config.prefs = &store;
  config.seed = 1;
  GameSession session(config);
  session.RunSeconds(4);
  Save::Instance()->SaveToKeeper();
  session.Close();
}

TEST(PrefsCorpus, EverySeedLoadsSavesAndOpensAgain) {
  ASSERT_TRUE(fs::is_directory(kCorpus)) << kCorpus;
  engine::LogCapture log;
  for (const fs::directory_entry& entry : fs::directory_iterator(kCorpus)) {
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    TempDir dir;
    const fs::path file = dir.path() / engine::SqlitePrefsStore::FileName;
    fs::copy_file(entry.path(), file);
    {
      // The block closes the store before the file is opened a second time, so the checks below
      // read what reached the disk.
      auto store = engine::SqlitePrefsStore::Open(file);
      ASSERT_TRUE(store);
      PlayAndSave(*store, dir.path());
      ASSERT_TRUE(store->Commit());
    }
    auto reopened = engine::SqlitePrefsStore::Open(file);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->GetInt("KeeperSaveExist", 0), 1);
    // What is expected depends on the seed's file name, so a new seed that is moved aside or
    // repaired needs one of these prefixes.
    const bool foreign = name.starts_with("foreign") || name.starts_with("not_a_database");
    // Damaged indexes over intact rows are rebuilt in place, beside a copy of the file as it was.
    const bool repaired = name.starts_with("index_damage");
    const std::vector<fs::path> aside = AsideFiles(dir.path());
    // ASSERT stops here on a wrong number of files, because the next check reads aside[0].
    ASSERT_EQ(aside.size(), foreign || repaired ? 1u : 0u);
    if (foreign || repaired) {
      EXPECT_EQ(FileBytes(aside[0]), FileBytes(entry.path())) << "kept as it was";
    }
    if (repaired) {
      EXPECT_EQ(StoredTiers(*reopened).size(), 16u) << "the board of the damaged file is played and kept";
    }
    if (name == "full_save.sqlite3") {
      EXPECT_EQ(StoredTiers(*reopened).size(), 16u) << "the full board is kept";
    }
    if (name == "odd_values.sqlite3") {
      const std::vector<int> tiers = StoredTiers(*reopened);
      // Each of these tiers must come back exactly once, so neither a loss nor a doubling passes.
      for (const int tier : {1, 5}) EXPECT_EQ(std::count(tiers.begin(), tiers.end(), tier), 1) << tier;
    }
  }
}

}  // namespace
