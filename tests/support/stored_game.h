#pragma once
// The saved game as a store file holds it, read without the game: the coin text and the board.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/prefs.h"
#include "game/board/grid/board_entry.h"
#include "game/board/save/save.h"

// Entries in cell order, so that boards compare whatever order they were listed in.
inline std::vector<BoardEntry> ByCell(std::vector<BoardEntry> entries) {
  std::sort(entries.begin(), entries.end(),
            [](const BoardEntry& a, const BoardEntry& b) { return a.cellIndex < b.cellIndex; });
  return entries;
}

struct StoredGame {
  std::string coins;
  std::vector<BoardEntry> board;
};

inline StoredGame ReadStoredGame(const std::filesystem::path& file) {
  auto store = engine::SqlitePrefsStore::Open(file);
  StoredGame game{store->GetString("TotalCoins", ""), {}};
  for (int i = 0; i < store->GetInt("AllMinionsCount", 0); ++i)
    game.board.push_back({store->GetInt(Save::TierKey(i), -1), store->GetInt(Save::CellKey(i), -1)});
  return game;
}
