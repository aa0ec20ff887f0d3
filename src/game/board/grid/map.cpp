/*
 * Answers questions about the board by scanning the cell list, and passes highlight and
 * drawing-order requests on to the cells. Spawning code asks whether a cell is available and then
 * takes a random one. The pair counts are taken from the weapons in the scene, not from the cells.
 * The scans skip null entries.
 */
#include "game/board/grid/map.h"

#include <map>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/map_settings.h"
#include "game/board/grid/minion.h"
#include "game/board/state/utilities.h"

void Map::OnAttached() {
  if (!gameObject()->isTemplate()) instance_ = this;
}

void Map::Start() {
  if (auto* settings = MapSettings::Instance()) settings->ApplyMapSettings(0);
}

bool Map::IsFreeCellAvailable() const {
  for (const auto& c : Cells)
    if (c && c->IsEmpty) return true;
  return false;
}

bool Map::IsLandingCellAvailable() const {
  for (const auto& c : Cells)
    if (c && c->IsEmpty && c->IsReallyEmpty()) return true;
  return false;
}

// IsFreeCellAvailable() looks at the flag alone, so it can be true while this returns nullptr;
// callers must check the result.
Cell* Map::GetRndFreeCellTransform() const {
  std::vector<Cell*> free;
  for (const auto& c : Cells)
    if (c && c->IsEmpty && c->IsReallyEmpty()) free.push_back(c.get());
  if (free.empty()) return nullptr;
  Utilities::Shuffle(free);
  return free.front();
}

int Map::GetFreeCellsCount() const {
  int count = 0;
  for (const auto& c : Cells)
    if (c && c->IsEmpty) ++count;
  return count;
}

int Map::SameTierPairs() {
  std::map<int32_t, int> perTier;
  for (const Minion* m : engine::ActiveScene().FindObjectsOfType<Minion>()) ++perTier[m->Index];
  int pairs = 0;
  // Two weapons of a tier add 2 and three add 6, so a total below 4 means at most one matching
  // pair on the board.
  for (const auto& [tier, n] : perTier) pairs += n * (n - 1);
  return pairs;
}

bool Map::HaveThreeOrLessTheSameMinionsOnMap() const { return SameTierPairs() < 4; }

bool Map::HaveTheSameMinionsOnMap() const { return SameTierPairs() > 0; }

void Map::HighlightSelectedCells(const Cell* minionCell, int index) {
  for (const auto& c : Cells) {
    if (!c || c.get() == minionCell || c->IsEmpty || c->MinionIndex != index) continue;
    engine::GameObject* item = c->Item();
    // A cell that is not empty may hold something other than a weapon, so the item itself is
    // checked.
    if (item && item->GetComponent<Minion>()) c->DisplaySelected();
  }
}

void Map::HideAllHighlightedCells() {
  for (const auto& c : Cells)
    if (c) c->HideSelected();
}

void Map::SetSiblIndexToAllCells() {
  for (const auto& c : Cells)
    if (c) c->SetSiblIndex();
}

Cell* Map::CellAt(int cellIndex) const {
  if (cellIndex < 0 || cellIndex >= static_cast<int>(Cells.size())) return nullptr;
  return Cells[cellIndex].get();
}
