/*
 * Creates the variant switch and the board's look settings among the managers.
 */
#include "game/config/variant_view.h"

#include "game/config/rescins_manager.h"
#include "game/config/simple_version.h"

void BuildVariant(SceneRoots& roots) {
  auto* simple =
      roots.scene.CreateObject("SimpleVersion", roots.managers)->AddComponent<Configuration::SimpleVersion>();
  // `Enabled` starts as true, so a regular start depends on this assignment.
  simple->Enabled = roots.simple;

  auto* look = roots.scene.CreateObject("RescinsManager", roots.managers)->AddComponent<RescinsManager>();
  // Changing the defaults in the class has no effect while these lines set them.
  look->DisplayShadowOnCells = true;
  look->MinionAnimationType = MinionAnimationType::Bounce;
}
