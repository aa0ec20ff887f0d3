/*
 * Creates the object that carries Save, under the managers node.
 */
#include "game/board/save_view.h"

#include "game/board/save.h"

void BuildSave(SceneRoots& roots) { roots.scene.CreateObject("Save", roots.managers)->AddComponent<Save>(); }
