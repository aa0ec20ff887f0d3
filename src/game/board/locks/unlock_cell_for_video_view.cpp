#include "game/board/locks/unlock_cell_for_video_view.h"

#include <string>

#include "game/board/grid/cell.h"
#include "game/board/grid/map.h"
#include "game/board/grid/map_settings.h"
#include "game/board/locks/unlock_cell_for_video.h"
#include "game/board/tutorial/tutorial_manager.h"
#include "game/scene/ui_kit.h"

using engine::Color;
using engine::GameObject;

namespace {

// The last row of the board; on a tablet its last cell is hidden, which is why lockable cell 3
// never opens there.
constexpr int kFirstLockableCell = 12;

GameObject* BuildCover(Cell& cell, UnlockCellForVideo& locks, int field) {
  GameObject* cover = ui::Fill(cell.gameObject(), "LockedCell_" + std::to_string(field));
  ui::AddImage(cover, "cell_locked");
  // What stands on a cell sits at child position 1; the cover keeps the cell occupied.
  cover->SetSiblingIndex(Cell::kContentPosition);

  GameObject* count = ui::TextNode(cover, "VideosText", "", ui::kTop, {0, -34}, {150, 44}, 30);
  locks.videosText[static_cast<size_t>(field)] = count->GetComponent<engine::Text>();

  engine::Button* watch = ui::ButtonNode(cover, "WatchButton", "button_blue", "", ui::kBottom, {0, 44}, {110, 70});
  ui::ImageNode(watch->gameObject(), "Icon", "icon_video", ui::kCenter, {0, 0}, {54, 54})
      ->GetComponent<engine::Image>()
      ->raycastTarget = false;
  watch->onClick.AddListener([target = engine::Ref<UnlockCellForVideo>(&locks), field] {
    if (target) target->OnClick_Watch(field);
  });
  return cover;
}

}  // namespace

void BuildLockedCells(SceneRoots& roots) {
  GameObject* board = roots.scene.FindDeep("Map");
  Map* map = board ? board->GetComponent<Map>() : nullptr;
  if (!map) return;
  auto* locks = board->AddComponent<UnlockCellForVideo>();
  locks->rewardSprite = "cell_locked";

  for (int field = 0; field < UnlockCellForVideo::kLockableCells; ++field) {
    Cell* cell = map->CellAt(kFirstLockableCell + field);
    if (!cell) continue;
    const auto k = static_cast<size_t>(field);
    locks->Cells[k] = cell;
    cell->IsEmpty = false;
    GameObject* cover = BuildCover(*cell, *locks, field);
    // The simplified version shows its covers once the tutorial is over.
    if (roots.simple) cover->SetActive(false);
    locks->lockedCells[k] = cover;
  }

  if (auto* tutorial = TutorialManager::Instance()) {
    tutorial->unlockCellForVideo = locks;
    tutorial->mapSettings = board->GetComponent<MapSettings>();
  }
}
