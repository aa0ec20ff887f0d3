// Replays the fuzz seed corpus of the save code reader: files named "valid_*" are imported with
// --import-save into a fresh data folder whose game then plays on; "broken_*" are refused, each
// with its reason, and leave the folder's save as it was. A ".json" seed is the document of a code,
// packed into one first.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/save_code_commands.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/store/prefs.h"
#include "game/board/state/game_manager.h"
#include "game/scene/game_session.h"
#include "game/scene/save_code.h"
#include "support/command_output.h"
#include "support/save_session.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

const fs::path kCorpus = fs::path(IA_SOURCE_DIR) / "fuzz" / "corpus" / "save_code";

class SaveCodeCorpusTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetStderr(false); }
  void TearDown() override { engine::Log::SetStderr(true); }

  // The folder holds a saved game of 42 coins before the code meets it.
  static int Import(const TempDir& folder, const fs::path& code, std::string& refusal) {
    {
      auto store = engine::SqlitePrefsStore::Open(folder.path() / engine::SqlitePrefsStore::FileName);
      store->SetString("TotalCoins", "42");
      store->Commit();
    }
    engine::DataFolder::Set(folder.path());
    AppOptions options;
    options.dataDir = folder.path().string();
    Output out, err;
    const int status = RunImportSave(options, code.string(), out.get(), err.get());
    refusal = err.Text();
    return status;
  }
  static fs::path CodeFile(const TempDir& folder, const fs::path& seed) {
    if (seed.extension() != ".json") return seed;
    const fs::path code = folder.path() / "code.txt";
    engine::WriteFileAtomic(code, PackSaveCodeText(*engine::ReadFile(seed)));
    return code;
  }
  static std::string StoredCoins(const TempDir& folder) {
    return engine::SqlitePrefsStore::Open(folder.path() / engine::SqlitePrefsStore::FileName)
        ->GetString("TotalCoins", "none");
  }
};

TEST_F(SaveCodeCorpusTest, EveryFileIsTakenOrRefusedAsItsNameSays) {
  ASSERT_TRUE(fs::is_directory(kCorpus)) << kCorpus;
  size_t valid = 0, broken = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(kCorpus)) {
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    TempDir folder;
    const fs::path code = CodeFile(folder, entry.path());
    std::string refusal;
    const int status = Import(folder, code, refusal);
    if (name.starts_with("valid_")) {
      ++valid;
      EXPECT_EQ(status, 0) << refusal;
      const ReadSaveCode read = DecodeSaveCode(*engine::ReadFile(code));
      ASSERT_TRUE(read.code);
      EXPECT_EQ(engine::SqlitePrefsStore::Open(folder.path() / engine::SqlitePrefsStore::FileName)->Values(),
                read.code->values);
      GameSession session(SaveSessionIn(folder.path(), true));
      session.RunSeconds(5);
      EXPECT_TRUE(GameManager::Instance()) << "the game plays on";
      session.Close();
    } else if (name.starts_with("broken_")) {
      ++broken;
      EXPECT_EQ(status, 1);
      EXPECT_TRUE(refusal.starts_with("idle-armory: This ")) << refusal;
      EXPECT_EQ(StoredCoins(folder), "42");
    }
  }
  EXPECT_GT(valid, 0u);
  EXPECT_GT(broken, 0u);
}

}  // namespace
