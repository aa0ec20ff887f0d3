// Feeds arbitrary bytes to the save code reader, as a code pasted for an import and, so that mutations
// reach past the checksum, as the document a code packs. A code it refuses says why; a code it takes
// holds only keys of the key list, each of its own kind, and written out again reads back as the same
// game. Seeds: fuzz/corpus/save_code/.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "game/scene/save_code.h"
#include "game/scene/stored_keys.h"

namespace {

bool OfItsKind(const engine::PrefValue& value, StoredKind kind) {
  switch (kind) {
    case StoredKind::Int:
      return std::holds_alternative<int>(value);
    case StoredKind::Float:
      return std::holds_alternative<float>(value);
    case StoredKind::Text:
      return std::holds_alternative<std::string>(value);
  }
  return false;
}

bool SameGame(const SaveCode& a, const SaveCode& b) {
  return a.format == b.format && a.made == b.made && a.values == b.values && a.rarityLevels == b.rarityLevels;
}

void Check(const std::string& text) {
  const ReadSaveCode read = DecodeSaveCode(text);
  if (!read.code) {
    if (read.refusal.empty()) __builtin_trap();
    return;
  }
  if (read.code->values.size() > SaveCodes::kMostKeys) __builtin_trap();
  for (const auto& [key, value] : read.code->values) {
    const StoredKey* row = FindStoredKey(key);
    if (row == nullptr || !OfItsKind(value, row->kind)) __builtin_trap();
  }
  const ReadSaveCode again = DecodeSaveCode(EncodeSaveCode(*read.code));
  if (!again.code || !SameGame(*read.code, *again.code)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetStderr(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Check(std::string(bytes));
  Check(PackSaveCodeText(bytes));
  return 0;
}
