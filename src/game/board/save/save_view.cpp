#include "game/board/save/save_view.h"

#include "game/board/save/save.h"
#include "game/board/save/save_notice_view.h"
#include "game/board/save/store_backups.h"

void BuildSave(SceneRoots& roots) {
  roots.scene.CreateObject("Save", roots.managers)->AddComponent<Save>();
  roots.scene.CreateObject("StoreBackups", roots.managers)->AddComponent<StoreBackups>();
  BuildSaveNotice(roots);
}
