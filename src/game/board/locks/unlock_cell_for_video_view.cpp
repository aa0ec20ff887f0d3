#include "game/board/locks/unlock_cell_for_video_view.h"

#include <string>

#include "game/board/grid/cell.h"
#include "game/board/grid/map.h"
#include "game/board/grid/map_settings.h"
#include "game/board/locks/unlock_cell_for_video.h"
#include "game/board/tutorial/tutorial_manager.h"
#include "game/ui/ui_kit.h"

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

  // On a dark plate, so the count reads over the hazard stripes.
  GameObject* plate = ui::ImageNode(cover, "VideosPlate", "bar_bg", ui::kTop, {0, -30}, {92, 40}, Color{0, 0, 0, 0.8f});
  ui::NoHits(plate);
  GameObject* count = ui::TextNode(plate, "VideosText", "", ui::kCenter, {0, 0}, {88, 40}, 28);
  locks.videosText[static_cast<size_t>(field)] = count->GetComponent<engine::Text>();

  // Below the padlock, which stays in sight.
  engine::Button* watch = ui::ButtonNode(cover, "WatchButton", "button_blue", "", ui::kBottom, {0, 34}, {96, 54});
  ui::NoHits(ui::ImageNode(watch->gameObject(), "Icon", "icon_video", ui::kCenter, {0, 0}, {44, 44}));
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
  locks->rewardSprite = "icon_unlock";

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
