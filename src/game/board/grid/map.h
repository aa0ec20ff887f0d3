#pragma once
// The board: its cells in board order and the queries every spawning feature uses.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/ui.h"
#include "engine/wiring_check.h"

class Cell;

class Map : public engine::Behaviour {
 public:
  static constexpr int kCellCount = 16;
  // Weapons saved in these cells come back a moment after the others.
  static constexpr int kFirstLateCell = 12;

  static Map* Instance() { return engine::wiring::Expect<Map>(instance_); }
  static Map* Existing() { return instance_.get(); }

  engine::Ref<engine::GridLayoutGroup> grid;
  // Position in the list = the cell's CellIndex.
  std::vector<engine::Ref<Cell>> Cells;
  std::string NormalCellSprite = "cell";
  std::string GlowingCellSprite = "cell_glow";

  void OnAttached() override;
  void Start() override;

  bool IsFreeCellAvailable() const;
  // A free cell that nothing is still leaving, where a new crate can land now.
  bool IsLandingCellAvailable() const;
  // A random cell that is free and really empty, or nullptr.
  Cell* GetRndFreeCellTransform() const;
  int GetFreeCellsCount() const;
  bool HaveThreeOrLessTheSameMinionsOnMap() const;
  bool HaveTheSameMinionsOnMap() const;
  void HighlightSelectedCells(const Cell* minionCell, int index);
  void HideAllHighlightedCells();
  void SetSiblIndexToAllCells();

  // The cell at a board position, or nullptr outside the board.
  Cell* CellAt(int cellIndex) const;

 private:
  // Ordered pairs of two different weapons of one tier.
  static int SameTierPairs();

  static inline engine::Ref<Map> instance_;
};
