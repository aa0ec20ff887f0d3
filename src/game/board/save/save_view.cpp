/*
 * Adds the Save component under the managers, then builds the read-only notice.
 */
#include "game/board/save/save_view.h"

#include "game/board/save/read_only_notice_view.h"
#include "game/board/save/save.h"

void BuildSave(SceneRoots& roots) {
  roots.scene.CreateObject("Save", roots.managers)->AddComponent<Save>();
  BuildReadOnlyNotice(roots);
}
