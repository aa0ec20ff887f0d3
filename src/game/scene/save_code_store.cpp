/*
 * Turns what the preference store and the rarity file hold into a SaveCode, and writes a SaveCode
 * back over them. The store and the rarity file are written by separate calls, so a caller that
 * replaces a game has to make both.
 */
#include "game/scene/save_code_store.h"

#include <filesystem>

#include "engine/files.h"
#include "game/progression/collection/items_collection.h"
#include "game/progression/collection/rarity_levels_data.h"

namespace {
std::filesystem::path RarityFile() { return engine::DataFolder::File(MinionsCollection::ItemsCollection::kFileName); }
}  // namespace

std::vector<int32_t> ReadRarityFile() {
  const std::optional<std::string> bytes = engine::ReadFileStart(RarityFile(), SaveCodes::kMostBytes);
  if (!bytes) return {};
  std::string error;
  const std::optional<MinionsCollection::RarityLevelsData> data =
      MinionsCollection::ReadRarityLevelsData({reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()}, &error);
  return data ? data->RarityLevelsArray : std::vector<int32_t>{};
}

bool WriteRarityFile(const std::vector<int32_t>& levels) {
  const std::filesystem::path file = RarityFile();
  if (file.empty() || !engine::DataFolder::Create()) return false;
  return engine::WriteFileAtomic(file, MinionsCollection::WriteRarityLevelsData({levels}));
}

SaveCode SaveCodeOfStore(const engine::PrefsStore& store, std::vector<int32_t> rarityLevels) {
  return SaveCodeOf(store.Values(), std::move(rarityLevels), engine::Clock::Current().UtcNow());
}

void PutSaveCodeInStore(const SaveCode& code, engine::PrefsStore& store) {
  // Clearing comes first because a key that the old game had and the code lacks would otherwise
  // stay and mix the two games.
  store.DeleteAll();
  for (const auto& [key, value] : code.values) {
    if (const int* i = std::get_if<int>(&value)) {
      store.SetInt(key, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
      store.SetFloat(key, *f);
    } else {
      // std::get throws for another kind, so a new alternative of PrefValue needs its own branch
      // above.
      store.SetString(key, std::get<std::string>(value));
    }
  }
}
