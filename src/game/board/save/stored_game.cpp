/*
 * Tells from raw store entries and a file check whether an earlier game was saved, the two broader
 * questions building on StoreHoldsBoard.
 */
#include "game/board/save/stored_game.h"

#include <filesystem>

#include "engine/files.h"
#include "engine/store/prefs.h"
#include "game/board/save/save.h"

bool StoreHoldsBoard() {
  return engine::Prefs::GetInt(Save::kAllMinionsCount, 0) > 0 || engine::Prefs::HasKey(Save::TierKey(0));
}

bool StoreHoldsGame() {
  const std::string none(1, '\0');
  // The lone NUL default sets an absent key apart from stored text.
  const std::string coins = engine::Prefs::GetString(Save::kTotalCoins, none);
  return (coins != none && !coins.empty()) || StoreHoldsBoard();
}

bool OlderSaveFileExists() {
  // With an error code, a failed lookup gives false instead of throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(engine::DataFolder::File(Save::kSaveFile), ec);
}

bool SavedGameExists() {
  return engine::Prefs::HasKey(Save::kKeeperSaveExist) || StoreHoldsBoard() || OlderSaveFileExists();
}
