#include "game/config/config_view.h"

#include "game/config/config.h"

void BuildConfiguration(SceneRoots& roots) {
  roots.scene.CreateObject("Config", roots.managers)->AddComponent<Configuration::Config>();
}
