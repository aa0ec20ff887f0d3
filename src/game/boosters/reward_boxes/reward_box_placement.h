#pragma once
// Where a reward box lands: on a random free cell, as the cell's content, at the crate scale of the
// player's level.
#include "engine/engine.h"
#include "engine/game_object.h"

class Cell;

namespace RewardBoxes {

// A copy of `prefab` on a random free cell, or nullptr when no cell is free.
engine::GameObject* PlaceOnFreeCell(const engine::GameObject& prefab);
// The cell a placed box stands on is free again.
void FreeParentCell(engine::GameObject& box);

}  // namespace RewardBoxes
