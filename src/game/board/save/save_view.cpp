/*
 * Creates the save, the statistics, the backups and the save notice in that order, each component
 * on its own object under the managers root.
 */
#include "game/board/save/save_view.h"

#include "game/board/save/save.h"
#include "game/board/save/save_notice_view.h"
#include "game/board/save/store_backups.h"
#include "game/board/state/statistics.h"

void BuildSave(SceneRoots& roots) {
  roots.scene.CreateObject("Save", roots.managers)->AddComponent<Save>();
  // Written with the save.
  roots.scene.CreateObject("Statistics", roots.managers)->AddComponent<Statistics>();
  roots.scene.CreateObject("StoreBackups", roots.managers)->AddComponent<StoreBackups>();
  BuildSaveNotice(roots);
}
