// Feeds arbitrary bytes to the game as its prefs.sqlite3: the store is opened, the save loaded into
// the real scene, played for a few seconds and saved. Afterwards the store must open again.
// Seeds: fuzz/corpus/prefs_load/.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/log.h"
#include "engine/store/prefs.h"
#include "game/board/save/save.h"
#include "game/scene/game_session.h"

namespace {

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("ia-prefs-fuzz-" + std::to_string(getpid()));
  return folder;
}

// Each input starts from a folder holding nothing but the input.
std::filesystem::path FreshStoreFile(const uint8_t* data, size_t size) {
  std::error_code ec;
  std::filesystem::remove_all(Folder(), ec);
  std::filesystem::create_directories(Folder());
  const std::filesystem::path file = Folder() / engine::SqlitePrefsStore::FileName;
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetStderr(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path file = FreshStoreFile(data, size);
  {
    std::unique_ptr<engine::SqlitePrefsStore> store = engine::SqlitePrefsStore::Open(file);
    // A writable folder always gives a store: the input's own, or a fresh one beside it moved aside.
    if (!store) __builtin_trap();
    GameSession::Config config;
    config.options.headless = true;
    config.options.ads = platform::AdMode::Instant;
    config.dataDir = Folder();
    config.prefs = store.get();
    config.seed = 1;
    GameSession session(config);
    // Past the late restores and the first seconds in which saves are skipped.
    session.RunSeconds(4);
    if (Save* save = Save::Instance()) save->SaveToKeeper();
    session.Close();
  }
  if (!engine::SqlitePrefsStore::Open(file)) __builtin_trap();
  return 0;
}
