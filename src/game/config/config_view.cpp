/*
 * Creates the "Config" object with the configuration components, and in a second pass gives the
 * handler its references to the features. The passes are split because the references are found by
 * type, so the features must already be in the scene. Nothing is kept between them: the second
 * pass finds the object again by its name, which must therefore stay the same in both functions.
 */
#include "game/config/config_view.h"

#include "engine/files.h"
#include "game/boosters/double_production/double_coins_production.h"
#include "game/boosters/event_boxes/boxes_spawner.h"
#include "game/boosters/freebies/flying_item_move.h"
#include "game/boosters/freebies/flying_item_timer.h"
#include "game/boosters/pinata/pinata.h"
#include "game/boosters/ticket_boosters/extend_bonus_for_video.h"
#include "game/boosters/ticket_boosters/faster_weapon_drop.h"
#include "game/boosters/ticket_boosters/instant_boosters.h"
#include "game/boosters/ticket_boosters/magnet_merge.h"
#include "game/boosters/timed_boosts/disco_bomb_manager.h"
#include "game/boosters/timed_boosts/disco_bomb_spawner.h"
#include "game/boosters/weapon_boxes/golden_box_manager.h"
#include "game/boosters/weapon_boxes/weapons_box_spawner.h"
#include "game/config/ab_tests_manager.h"
#include "game/config/config.h"
#include "game/config/config_handler.h"
#include "game/config/config_loader.h"
#include "game/config/simple_version.h"
#include "game/monetisation/interstitials_manager.h"
#include "game/progression/levels/levels_manager.h"
#include "game/progression/prestige/upgrade_prestige.h"
#include "game/progression/upgrades/gem_upgrades.h"
#include "game/progression/upgrades/upgrade_for_video_if_not_enough_coins.h"
#include "game/progression/upgrades/upgrades_manager.h"
#include "game/services/feedback/feedback.h"

void BuildConfiguration(SceneRoots& roots) {
  engine::GameObject* object = roots.scene.CreateObject("Config", roots.managers);
  object->AddComponent<Configuration::Config>();
  object->AddComponent<Configuration::ConfigHandler>();
  object->AddComponent<Configuration::ABTestsManager>();
  // The sources are added after AddComponent has returned, so whatever the loader does while it is
  // being attached sees a list without them.
  auto* loader = object->AddComponent<Configuration::ConfigLoader>();
  // The data folder's document comes first in the list and is marked optional, so a player without
  // one gets no warning.
  loader->sources.push_back(std::make_shared<Configuration::FileConfigSource>(
      engine::DataFolder::File(Configuration::Config::kDataFolderDocument), true));
  // An empty path adds no second source. A path that was given is marked as not optional, so a
  // mistyped name is logged instead of passing unnoticed.
  if (!roots.options.configFile.empty())
    loader->sources.push_back(std::make_shared<Configuration::FileConfigSource>(roots.options.configFile, false));
}

void WireConfiguration(SceneRoots& roots) {
  const engine::Scene& scene = roots.scene;
  engine::GameObject* object = scene.FindDeep("Config");
  auto* handler = object ? object->GetComponent<Configuration::ConfigHandler>() : nullptr;
  // Without the object or its handler the whole pass is skipped silently, the A/B tests'
  // references included.
  if (!handler) return;
  // These lookups do not depend on each other, so their order is free. A new feature that the
  // handler must reach needs a line here as well as a member in the handler.
  handler->interstitialsManager = scene.FindObjectOfType<InterstitialsManager>(true);
  handler->moreStorms = scene.FindObjectOfType<Upgrades::For_Gems::MoreStorms>(true);
  handler->boxesSpawner = scene.FindObjectOfType<GameEvents::BoxesSpawner>(true);
  handler->doubleCoinsProduction = scene.FindObjectOfType<DoubleCoinsProduction>(true);
  handler->fastForwardTime = scene.FindObjectOfType<Tickets::FastForwardTime>(true);
  handler->dropWeaponsBox = scene.FindObjectOfType<Tickets::DropWeaponBox>(true);
  handler->magnetMerge = scene.FindObjectOfType<Tickets::MagnetMerge>(true);
  handler->fasterWeaponDrop = scene.FindObjectOfType<Tickets::FasterWeaponDrop>(true);
  handler->pinata = scene.FindObjectOfType<Pinata::Pinata>(true);
  handler->upgradeForVideoIfNotEnoughCoins = scene.FindObjectOfType<UpgradeForVideoIfNotEnoughCoins>(true);
  handler->extendBonusForVideo = scene.FindObjectOfType<Tickets::ExtendBonusForVideo>(true);
  handler->discoBombManager = scene.FindObjectOfType<GameEvents::DiscoBomb::DiscoBombManager>(true);
  handler->discoBombSpawner = scene.FindObjectOfType<GameEvents::DiscoBomb::DiscoBombSpawner>(true);
  handler->weaponsBoxSpawner = scene.FindObjectOfType<GameEvents::WeaponBox::WeaponsBoxSpawner>(true);
  handler->goldenBoxManager = scene.FindObjectOfType<GameEvents::WeaponBox::Golden::GoldenBoxManager>(true);
  handler->simpleVersion = scene.FindObjectOfType<Configuration::SimpleVersion>(true);
  handler->upgradesManager = scene.FindObjectOfType<UpgradesManager>(true);
  handler->flyingItemMove = scene.FindObjectOfType<Features::FlyingItem::Move>(true);
  handler->flyingItemTimer = scene.FindObjectOfType<Features::FlyingItem::Timer>(true);
  handler->levelsManager = scene.FindObjectOfType<Levels::LevelsManager>(true);
  handler->upgradePrestige = scene.FindObjectOfType<Upgrades::UpgradePrestige>(true);
  // The tests component sits on the same object, so it is fetched from there rather than searched
  // for in the scene. It is wired only when a handler was found.
  if (auto* tests = object->GetComponent<Configuration::ABTestsManager>()) {
    tests->configHandler = handler;
    // The text is taken from the feedback component at this moment, so that component must have
    // its own `versionText` set before this pass runs.
    if (auto* feedback = scene.FindObjectOfType<Feedback>(true)) tests->versionText = feedback->versionText;
  }
}
