// Saved weapons that cannot go back to their own cell: a locked cell, a hidden cell, a cell another
// saved weapon already took. Each is restored somewhere, kept for later, or its loss is logged.
#include <algorithm>
#include <string>

#include "engine/game_object.h"
#include "engine/log.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/map.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/locks/unlock_cell_for_video.h"

namespace {

std::string Described(int32_t tier, int32_t cellIndex) {
  return "Saved weapon of tier " + std::to_string(tier) + " in cell " + std::to_string(cellIndex);
}

}  // namespace

// Counting children catches what the flag alone would miss: anything attached beyond the fixed
// parts, such as the cover of a locked cell, makes the cell unfit.
bool MinionsManager::TakesSavedMinion(const Cell& cell) {
  return cell.IsEmpty && cell.gameObject()->activeSelf() && cell.gameObject()->childCount() == Cell::kFixedParts;
}

// Tries the weapon's own cell, then a free one, then the waiting list. The mark on the original
// cell is cleared first, whatever the outcome, because nothing is on its way there any more even
// if the weapon lands elsewhere or is kept.
void MinionsManager::RestoreSavedMinion(int32_t tier, int32_t cellIndex) {
  if (const Map* map = Map::Instance())
    if (Cell* own = map->CellAt(cellIndex)) own->savedMinionOnItsWay = false;
  Cell* c = RestoreTarget(tier, cellIndex);
  if (!c) return;
  // The weapon proves the cell was open when it was saved.
  if (Map* map = Map::Instance())
    if (auto* locks = map->GetComponent<UnlockCellForVideo>()) locks->OpenCellOfSavedMinion(*c);
  // Checked after the locks had their turn: opening a locked cell sets IsEmpty and detaches the
  // cover, so a cell that was refused a moment ago can pass now.
  if (!TakesSavedMinion(*c)) {
    c = CellForDisplacedMinion();
    if (!c) {
      // The original cell index is kept with the tier so that the later log line can still name
      // where the weapon came from.
      keptSavedMinions_.push_back({tier, cellIndex});
      engine::Log::Warning(Described(tier, cellIndex) +
                           ": the cell is taken and no cell is free; kept for the next "
                           "free cell");
      return;
    }
    engine::Log::Warning(Described(tier, cellIndex) + ": the cell is taken; placed in cell " +
                         std::to_string(c->CellIndex));
  }
  SpawnMinionExecute(c, c->gameObject(), tier, 0, true);
}

// Prefers a free cell that no saved weapon claims, so a displaced weapon does not push out another
// one. With cells 2 and 5 free and savedCells_ holding 2, cell 2 becomes the fallback and cell 5
// is returned; were 5 taken, 2 would be used. Returns null when nothing is free.
Cell* MinionsManager::CellForDisplacedMinion() const {
  const Map* map = Map::Instance();
  if (!map) return nullptr;
  Cell* fallback = nullptr;
  for (const auto& ref : map->Cells) {
    Cell* c = ref.get();
    if (!c || !TakesSavedMinion(*c)) continue;
    if (std::find(savedCells_.begin(), savedCells_.end(), c->CellIndex) == savedCells_.end()) return c;
    if (!fallback) fallback = c;
  }
  return fallback;
}

// Serves the longest waiting weapon first and stops at the first lack of a free cell, leaving the
// others in the list for the next call.
void MinionsManager::PlaceKeptSavedMinions() {
  while (!keptSavedMinions_.empty()) {
    Cell* c = CellForDisplacedMinion();
    if (!c) return;
    // A copy, since the erase below would leave a reference pointing at a different entry or at
    // none.
    const BoardEntry kept = keptSavedMinions_.front();
    keptSavedMinions_.erase(keptSavedMinions_.begin());
    engine::Log::Info(Described(kept.tier, kept.cellIndex) + ": placed in cell " + std::to_string(c->CellIndex));
    SpawnMinionExecute(c, c->gameObject(), kept.tier, 0, true);
  }
}
