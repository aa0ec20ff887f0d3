#include "game/devtools/autoplay_view.h"

#include "game/devtools/autoplay_bot.h"
#include "game/devtools/long_game_player.h"
#include "game/devtools/upgrades_player.h"

void BuildAutoplay(SceneRoots& roots) {
  if (!roots.options.autoplay) return;
  roots.scene.CreateObject("AutoplayBot", roots.managers)->AddComponent<AutoplayBot>();
  roots.scene.CreateObject("UpgradesPlayer", roots.managers)->AddComponent<UpgradesPlayer>();
  roots.scene.CreateObject("LongGamePlayer", roots.managers)->AddComponent<LongGamePlayer>();
}
