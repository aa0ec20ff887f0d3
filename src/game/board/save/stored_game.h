#pragma once
// What the store and the data folder hold of an earlier game, asked before anything is loaded, so
// that no odd value elsewhere can make a saved game look like a new one.
#include <cstdint>

// Any saved board entry, whatever "AllMinionsCount" says.
bool StoreHoldsBoard();
// Coins or a board.
bool StoreHoldsGame();
bool OlderSaveFileExists();
// A store or a file that a game was saved into: the tutorial is behind the player.
bool SavedGameExists();
