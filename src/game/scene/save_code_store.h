#pragma once
// Moves a save code between it and where a game lies: the preference store and the rarity file.
#include <cstdint>
#include <vector>

#include "engine/store/prefs.h"
#include "game/scene/save_code.h"

// The rarity levels of the data folder's rarity file; none when it is missing or unreadable.
std::vector<int32_t> ReadRarityFile();
// False, with a log line, when the file could not be written.
bool WriteRarityFile(const std::vector<int32_t>& levels);
// The game `store` holds now, with these rarity levels, made at the clock's moment.
SaveCode SaveCodeOfStore(const engine::PrefsStore& store, std::vector<int32_t> rarityLevels);
// Every value of `store` gives way to the code's; the caller commits.
void PutSaveCodeInStore(const SaveCode& code, engine::PrefsStore& store);
