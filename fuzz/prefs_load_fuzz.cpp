// Feeds arbitrary bytes to the game as its prefs.sqlite3: the store is opened, the save loaded into
// the real scene, played for a few seconds and saved. Afterwards the store must open again. A file the
// store cannot read at all is never written over: it must still hold the input's bytes.
// Seeds: fuzz/corpus/prefs_load/.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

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

bool HoldsExactly(const std::filesystem::path& file, const uint8_t* data, size_t size) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return bytes == std::string_view(reinterpret_cast<const char*>(data), size);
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
    // A writable folder gives a store (the input's own, a repaired one, or a fresh one beside the input
    // moved aside), or leaves a file it cannot read as it was.
    if (!store) {
      if (!HoldsExactly(file, data, size)) __builtin_trap();
      return 0;
    }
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
