/*
 * Drops a box in two steps: the caller gets a cell from FreeCellForBox, checks it for null, and
 * passes it to DropBoxIntoCell, which does not test the cell again.
 */
#include "game/services/box_drop.h"

#include "engine/engine.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/map.h"
#include "game/board/sound/sound_manager.h"
#include "game/services/analytics_manager.h"

Cell* FreeCellForBox() {
  const Map* map = Map::Instance();
  if (!map || !map->IsFreeCellAvailable()) return nullptr;
  Cell* cell = map->GetRndFreeCellTransform();
  // One random pick, not repeated: if that cell fails the stricter test, the result is nullptr.
  return cell && cell->IsReallyEmpty() ? cell : nullptr;
}

engine::GameObject* DropBoxIntoCell(const engine::GameObject& box, Cell& cell) {
  engine::GameObject* copy = engine::Instantiate(box, cell.gameObject());
  copy->SetSiblingIndex(Cell::kContentPosition);
  copy->transform().anchoredPosition = {0, 0};
  cell.IsEmpty = false;
  SoundManager::Play(Sounds::DropBox);
  if (auto* analytics = AnalyticsManager::Instance()) analytics->SendEvent(AnalyticsEvent::Drop_Box);
  return copy;
}
