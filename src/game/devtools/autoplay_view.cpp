/*
 * Puts each autoplay habit on an object of its own below the managers root. The objects aren't
 * wired to each other here: the habits act on the scene independently.
 */
#include "game/devtools/autoplay_view.h"

#include "game/devtools/autoplay_bot.h"
#include "game/devtools/booster_player.h"
#include "game/devtools/collection_player.h"
#include "game/devtools/events_player.h"
#include "game/devtools/long_game_player.h"
#include "game/devtools/rewards_player.h"
#include "game/devtools/sell_player.h"
#include "game/devtools/shop_player.h"
#include "game/devtools/tutorial_player.h"
#include "game/devtools/upgrades_player.h"
#include "game/devtools/video_budget.h"
#include "game/devtools/video_tapper.h"

void BuildAutoplay(SceneRoots& roots) {
  // Without the option nothing is created, so an ordinary game carries none of these objects.
  if (!roots.options.autoplay) return;
  // The budget gets its number of videos before the players are added; BoosterPlayer asks it
  // before choosing a video.
  roots.scene.CreateObject("VideoBudget", roots.managers)->AddComponent<VideoBudget>()->videos =
      roots.options.autoplayVideos;
  roots.scene.CreateObject("TutorialPlayer", roots.managers)->AddComponent<TutorialPlayer>();
  roots.scene.CreateObject("VideoTapper", roots.managers)->AddComponent<VideoTapper>();
  roots.scene.CreateObject("ShopPlayer", roots.managers)->AddComponent<ShopPlayer>();
  // The bot and BoosterPlayer use separate pointer ids, 9 and 11, and both hold back from new
  // decisions while a pointer is down.
  roots.scene.CreateObject("AutoplayBot", roots.managers)->AddComponent<AutoplayBot>();
  roots.scene.CreateObject("BoosterPlayer", roots.managers)->AddComponent<BoosterPlayer>();
  roots.scene.CreateObject("UpgradesPlayer", roots.managers)->AddComponent<UpgradesPlayer>();
  roots.scene.CreateObject("RewardsPlayer", roots.managers)->AddComponent<RewardsPlayer>();
  roots.scene.CreateObject("CollectionPlayer", roots.managers)->AddComponent<CollectionPlayer>();
  roots.scene.CreateObject("EventsPlayer", roots.managers)->AddComponent<EventsPlayer>();
  roots.scene.CreateObject("SellPlayer", roots.managers)->AddComponent<SellPlayer>();
  roots.scene.CreateObject("LongGamePlayer", roots.managers)->AddComponent<LongGamePlayer>();
}
