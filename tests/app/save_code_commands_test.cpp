// --export-save and --import-save: the game of one data folder carried to another through a code
// file, the game it replaces backed up first; a refused code file changes nothing.
#include "app/save_code_commands.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/date_time.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/store/prefs.h"
#include "engine/store/prefs_backups.h"
#include "game/scene/save_code_store.h"
#include "support/command_output.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, engine::PrefValue, std::less<>>;

class SaveCodeCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetStderr(false);
    engine::Clock::SetCurrent(&clock_);
  }
  void TearDown() override {
    // Must happen before the fixture goes away, since the current clock is its member.
    engine::Clock::SetCurrent(nullptr);
    engine::Log::SetStderr(true);
  }
  // The data folder the command runs on, as main() prepares it.
  AppOptions In(const TempDir& folder) {
    // This setting is shared by the whole process, and the rarity file functions take no folder
    // argument: they work on whichever folder was passed here last. Call it again before touching
    // the other folder's files.
    engine::DataFolder::Set(folder.path());
    AppOptions options;
    options.dataDir = folder.path().string();
    return options;
  }
  static fs::path StoreOf(const TempDir& folder) { return folder.path() / engine::SqlitePrefsStore::FileName; }
  static void Keep(const TempDir& folder, const Values& values) {
    auto store = engine::SqlitePrefsStore::Open(StoreOf(folder));
    for (const auto& [key, value] : values) {
      // A value holds one type at a time, so at most one of these three tests matches and each key
      // is written with the type it had in the map.
      if (const int* i = std::get_if<int>(&value)) store->SetInt(key, *i);
      if (const float* f = std::get_if<float>(&value)) store->SetFloat(key, *f);
      if (const std::string* s = std::get_if<std::string>(&value)) store->SetString(key, *s);
    }
    ASSERT_TRUE(store->Commit());
  }
  // Opens the store anew on each call, so comparisons see what is on disk.
  static Values Stored(const TempDir& folder) { return engine::SqlitePrefsStore::Open(StoreOf(folder))->Values(); }

  engine::ManualClock clock_{engine::DateTime::FromCivil(2026, 6, 1, 8, 0, 0, engine::DateTimeKind::Local)};
  TempDir first_, second_;
  // Needs `first_` to be built already, so it must stay declared after it.
  const fs::path code_ = first_.path() / "code.txt";
};

TEST_F(SaveCodeCommandsTest, TheOptionsAreParsed) {
  EXPECT_EQ(ParseOptions({"--export-save", "out.txt"}).options->exportSave, "out.txt");
  EXPECT_EQ(ParseOptions({"--import-save", "in.txt"}).options->importSave, "in.txt");
  for (const char* option : {"--export-save", "--import-save"}) {
    EXPECT_FALSE(ParseOptions({option}).options) << option;
    // An empty name is refused like a missing one, with an error naming the option that was typed.
    EXPECT_EQ(ParseOptions({option, ""}).error, std::string(option) + " needs a file");
  }
}

TEST_F(SaveCodeCommandsTest, ACodeFileCarriesTheGameToAnotherFolderAndTheGameItReplacesIsBackedUp) {
  const Values game = {{"TotalCoins", std::string("123")}, {"TotalStars", 2}, {"MagnetTimer", 4.5f}, {"CurrLevel", 3}};
  Values withStray = game;
  // A key the game does not know is put in the source store to prove that export and import do not
  // carry it along.
  withStray.emplace("NotAKeyOfTheGame", 1);
  Keep(first_, withStray);
  std::vector<int32_t> rarity(505, 0);
  rarity[4] = 2;
  // Points the process at the first folder, so that the rarity file written next lands beside the
  // store being exported.
  In(first_);
  ASSERT_TRUE(WriteRarityFile(rarity));
  Output out, err;
  ASSERT_EQ(RunExportSave(In(first_), code_.string(), out.get(), err.get()), 0) << err.Text();
  // The summary counts levels from 1, so the stored CurrLevel of 3 reads as level 4. The time is
  // that of the manual clock, which has not moved yet.
  EXPECT_EQ(out.Text(), "Exported the save of " + first_.path().string() + " to " + code_.string() +
                            " (made 2026-06-01 08:00:00: coins 123, highest tier ever 1, tanks 2, level 4)\n");

  // TicketsCount is absent from the exported game, so the full comparison below also proves that
  // an import replaces the old values instead of merging with them.
  Keep(second_, {{"TotalCoins", std::string("9")}, {"TicketsCount", 40}});
  clock_.Advance(60);
  Output imported, importErr;
  ASSERT_EQ(RunImportSave(In(second_), code_.string(), imported.get(), importErr.get()), 0) << importErr.Text();
  EXPECT_EQ(Stored(second_), game) << "the keys of the key list, and only those";
  // Reads from the second folder, because the import's `In(second_)` was the last to set it.
  EXPECT_EQ(ReadRarityFile(), rarity);
  const std::vector<engine::PrefsBackups::Backup> backups = engine::PrefsBackups::List(StoreOf(second_));
  ASSERT_EQ(backups.size(), 1u);
  // The single backup holds the 9 coins from before the import, so the replaced game can still be
  // restored.
  EXPECT_EQ(engine::SqlitePrefsStore::Open(backups[0].file)->GetString("TotalCoins", ""), "9");
}

TEST_F(SaveCodeCommandsTest, ARefusedCodeFileChangesNothing) {
  Keep(second_, {{"TotalCoins", std::string("9")}});
  // The code is written as plain text to the file the import reads; the reader reports it as cut
  // short.
  ASSERT_TRUE(engine::WriteFileAtomic(code_, "IASAVE:eJyrVkrLz1eyUkpKLFKqBQA"));
  Output out, err;
  EXPECT_EQ(RunImportSave(In(second_), code_.string(), out.get(), err.get()), 1);
  EXPECT_EQ(err.Text(), "idle-armory: This save code is cut short; nothing was imported\n");
  EXPECT_EQ(Stored(second_), (Values{{"TotalCoins", std::string("9")}}));
  // No backup either: a code that cannot be read is turned down without backing up the store.
  EXPECT_TRUE(engine::PrefsBackups::List(StoreOf(second_)).empty());
}

}  // namespace
