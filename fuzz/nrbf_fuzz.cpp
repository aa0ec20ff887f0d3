// Feeds arbitrary bytes to the older save-file reader. Seeds: fuzz/corpus/nrbf/.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "game/board/save/older_save_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const std::optional<SaveData> save = ReadSaveData(std::span<const uint8_t>(data, size), &error);
  // A refusal always says why.
  if (!save && error.empty()) __builtin_trap();
  return 0;
}
