#pragma once
// Drops crates on the board and fills empty cells with weapons.
#include <cstdint>
#include <vector>

#include "engine/coroutine.h"
#include "engine/event.h"
#include "engine/object.h"
#include "engine/singleton_behaviour.h"
#include "game/board/grid/board_entry.h"

class Cell;

class CratesManager : public engine::SingletonBehaviour<CratesManager> {
 public:
  static constexpr const char* kFirstStartKey = "FirstStart";

  engine::Ref<engine::GameObject> CratePrefab;
  engine::Ref<engine::GameObject> FusionPrefab;
  engine::Ref<engine::GameObject> ShadowPrefab;
  // For the features that keep count of play: a tap on a crate or a reward box on the board, and a
  // crate opened into a weapon.
  engine::Event onTap, onOpen;

  void Start() override;

  void SpawnCrate(int32_t minionIndex, bool boughtFromShop);
  engine::Routine SpawnSecondBoxIfAvailable(int32_t minionIndex);
  void FillEmptyCells();
  engine::Routine FillEmptyCellsOnStartCoroutine();

  // The crates on the board for the save: the tier each holds and its cell.
  std::vector<BoardEntry> CrateEntries() const;

 private:
  // A crate lands on a cell; `height` is where its glide ends.
  void LandCrate(Cell& cell, int32_t minionIndex, float height);
  Cell* CrateCell() const;
};
