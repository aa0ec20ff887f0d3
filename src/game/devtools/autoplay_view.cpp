#include "game/devtools/autoplay_view.h"

#include "game/devtools/autoplay_bot.h"
#include "game/devtools/booster_player.h"

void BuildAutoplay(SceneRoots& roots) {
  if (!roots.options.autoplay) return;
  roots.scene.CreateObject("AutoplayBot", roots.managers)->AddComponent<AutoplayBot>();
  roots.scene.CreateObject("BoosterPlayer", roots.managers)->AddComponent<BoosterPlayer>();
}
