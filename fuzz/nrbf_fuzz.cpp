// Feeds arbitrary bytes to the readers of the two .NET-written files, the older save and the rarity
// levels. Seeds: fuzz/corpus/nrbf/, among them files .NET's own BinaryFormatter wrote.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "game/board/save/older_save_file.h"
#include "game/progression/collection/rarity_levels_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  std::string error;
  const std::optional<SaveData> save = ReadSaveData(bytes, &error);
  // A refusal always says why.
  if (!save && error.empty()) __builtin_trap();
  error.clear();
  if (!MinionsCollection::ReadRarityLevelsData(bytes, &error) && error.empty()) __builtin_trap();
  return 0;
}
