/*
 * Carries a game between the data folder and a save code in a text file. Export opens the store,
 * joins it with the rarity levels, which live in a file of their own, and writes the encoded code.
 * Import runs the other way and does its checks first: read, decode, back up, open, and only then
 * change the store. Both return a process exit code, 0 for success and 1 for failure, with
 * messages on the streams they are given.
 */
#include "app/save_code_commands.h"

#include <filesystem>
#include <memory>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/store/prefs.h"
#include "engine/store/prefs_backups.h"
#include "game/scene/save_code.h"
#include "game/scene/save_code_store.h"

namespace {

namespace fs = std::filesystem;

constexpr engine::LogCategory kSave{"save"};

fs::path StoreFile(const AppOptions& options) { return fs::path(options.dataDir) / engine::SqlitePrefsStore::FileName; }

// The error_code overloads keep a missing or unreadable path from throwing. A missing or empty
// file counts as no data, so a first import into a new folder asks for no backup.
bool HoldsData(const fs::path& file) {
  std::error_code ec;
  return fs::is_regular_file(file, ec) && fs::file_size(file, ec) > 0;
}

std::string SummaryLine(const SaveCode& code) {
  const SaveCodeSummary s = SummaryOf(code);
  return "made " + s.made + ": coins " + engine::FormatGeneral15(s.coins) + ", highest tier ever " +
         std::to_string(s.highestTier) + ", tanks " + std::to_string(s.tanks) + ", level " + std::to_string(s.level);
}

// Returns the exit code so a caller can refuse in one statement. Its message promises that nothing
// was imported, so use it only before the store's commit has succeeded.
int Refuse(std::FILE* err, const std::string& why) {
  engine::Log::Warning(kSave, "Save import refused: " + why);
  std::fprintf(err, "idle-armory: %s; nothing was imported\n", why.c_str());
  return 1;
}

}  // namespace

int RunExportSave(const AppOptions& options, const std::string& file, std::FILE* out, std::FILE* err) {
  const std::unique_ptr<engine::SqlitePrefsStore> store = engine::SqlitePrefsStore::Open(StoreFile(options));
  if (!store) {
    std::fprintf(err, "idle-armory: the save in %s cannot be read; nothing was exported\n", options.dataDir.c_str());
    return 1;
  }
  const SaveCode code = SaveCodeOfStore(*store, ReadRarityFile());
  if (!engine::WriteFileAtomic(file, EncodeSaveCode(code) + "\n")) {
    std::fprintf(err, "idle-armory: cannot write %s\n", file.c_str());
    return 1;
  }
  engine::Log::Info(kSave, "Save exported to " + file);
  std::fprintf(out, "Exported the save of %s to %s (%s)\n", options.dataDir.c_str(), file.c_str(),
               SummaryLine(code).c_str());
  return 0;
}

int RunImportSave(const AppOptions& options, const std::string& file, std::FILE* out, std::FILE* err) {
  // One byte past the cap is enough to know a file is too long.
  const std::optional<std::string> text = engine::ReadFileStart(file, SaveCodes::kMostBytes + 1);
  // A file longer than the cap is not refused here: it arrives one byte over the cap, and the
  // decoder is left to judge it.
  if (!text) return Refuse(err, "the file " + file + " cannot be read");
  const ReadSaveCode read = DecodeSaveCode(*text);
  if (!read.code) return Refuse(err, read.refusal);
  const fs::path storeFile = StoreFile(options);
  if (HoldsData(storeFile)) {
    // Runs before the store is opened and changed, and a failed backup stops the import, so
    // existing data is not replaced without a copy. An empty string means success.
    const std::string error = engine::PrefsBackups::WriteFromFile(storeFile, engine::Clock::Current().Now());
    if (!error.empty()) return Refuse(err, "the current save cannot be backed up (" + error + ")");
  }
  const std::unique_ptr<engine::SqlitePrefsStore> store = engine::SqlitePrefsStore::Open(storeFile);
  if (!store || store->ReadOnly()) return Refuse(err, "the save in " + options.dataDir + " cannot be written");
  PutSaveCodeInStore(*read.code, *store);
  // PutSaveCodeInStore's changes count only once this commit succeeds; until then the import can
  // still be refused.
  if (!store->CommitNow()) return Refuse(err, "the save in " + options.dataDir + " cannot be written");
  // The store is already committed at this point, so a failure here is only reported and the
  // import still ends with 0.
  if (!WriteRarityFile(read.code->rarityLevels))
    std::fprintf(err, "idle-armory: the rarity levels could not be written\n");
  engine::Log::Info(kSave, "Save imported from " + file);
  std::fprintf(out, "Imported the save code %s into %s\n", SummaryLine(*read.code).c_str(), storeFile.c_str());
  return 0;
}
