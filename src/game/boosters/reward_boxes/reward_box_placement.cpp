/*
 * Puts reward boxes on the board and gives their cells back. A box becomes a child of its cell,
 * and the cell's `IsEmpty` flag records that it is taken. FreeParentCell finds the cell through
 * the box's parent, so a box must stay under its cell until then.
 */
#include "game/boosters/reward_boxes/reward_box_placement.h"

#include "game/board/grid/cell.h"
#include "game/board/grid/map.h"
#include "game/board/grid/map_settings.h"
#include "game/board/sound/sound_manager.h"
#include "game/progression/levels/level_system.h"

namespace RewardBoxes {

namespace {
constexpr engine::Vec2 kRestPosition{0, 10};

float CrateScale() {
  const MapSettings* settings = MapSettings::Instance();
  const LevelSystem* levels = LevelSystem::Existing();
  return settings ? settings->GetCrateScale(levels ? levels->CurrentLevel : 0) : 0.3f;
}
}  // namespace

engine::GameObject* PlaceOnFreeCell(const engine::GameObject& prefab) {
  const Map* map = Map::Instance();
  Cell* cell = map ? map->GetRndFreeCellTransform() : nullptr;
  if (cell == nullptr) return nullptr;
  engine::GameObject* box = engine::Instantiate(prefab, cell->gameObject());
  box->SetSiblingIndex(Cell::kContentPosition);
  cell->IsEmpty = false;
  box->transform().anchoredPosition = kRestPosition;
  const float scale = CrateScale();
  box->transform().localScale = {scale, scale};
  box->SetActive(true);
  SoundManager::Play(Sounds::DropBox);
  return box;
}

// Leaves the box itself alone, so the caller destroys it. A box whose parent is no cell is
// ignored.
void FreeParentCell(engine::GameObject& box) {
  engine::GameObject* parent = box.parent();
  Cell* cell = parent ? parent->GetComponent<Cell>() : nullptr;
  if (cell != nullptr) cell->IsEmpty = true;
}

}  // namespace RewardBoxes
