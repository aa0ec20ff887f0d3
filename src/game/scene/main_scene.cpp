/*
 * Builds a whole game scene in code: the canvas and its layers first, then one builder call per
 * feature, and the configuration wiring at the end. The builders share one SceneRoots, through
 * which they find the layers and managers to attach to. Both registered scenes use the same
 * function and differ in the simple flag alone. The order of the calls matters, for drawing as
 * well as for references between features.
 */
#include "game/scene/main_scene.h"

#include "game/board/grid/board_view.h"
#include "game/board/locks/unlock_cell_for_video_view.h"
#include "game/board/save/save_view.h"
#include "game/board/save/settings_view.h"
#include "game/board/sell/sell_slot_view.h"
#include "game/board/shop/shop_view.h"
#include "game/board/sound/sound_view.h"
#include "game/board/tutorial/tutorial_view.h"
#include "game/boosters/double_production/double_production_view.h"
#include "game/boosters/event_boxes/event_boxes_view.h"
#include "game/boosters/freebies/freebies_view.h"
#include "game/boosters/pick_a_box/pick_a_box_view.h"
#include "game/boosters/pinata/pinata_view.h"
#include "game/boosters/reward_boxes/reward_boxes_view.h"
#include "game/boosters/storm/storm_view.h"
#include "game/boosters/ticket_boosters/ticket_boosters_view.h"
#include "game/boosters/tickets/tickets_view.h"
#include "game/boosters/timed_boosts/timed_boosts_view.h"
#include "game/boosters/weapon_boxes/weapon_boxes_view.h"
#include "game/config/config_view.h"
#include "game/config/variant_view.h"
#include "game/crosspromo/crosspromo_view.h"
#include "game/devtools/autoplay_view.h"
#include "game/monetisation/ads_view.h"
#include "game/progression/achievements/achievements_view.h"
#include "game/progression/collection/collection_view.h"
#include "game/progression/daily_reward/daily_reward_view.h"
#include "game/progression/levels/levels_view.h"
#include "game/progression/offline/welcome_back_view.h"
#include "game/progression/prestige/prestige_view.h"
#include "game/progression/statistics/statistics_view.h"
#include "game/progression/upgrades/upgrades_view.h"
#include "game/scene/hud_view.h"
#include "game/scene/save_transfer.h"
#include "game/scene/save_transfer_view.h"
#include "game/services/analytics_view.h"
#include "game/services/consent/consent_view.h"
#include "game/services/feedback/service_entries_view.h"
#include "game/services/notifications/notifications_view.h"
#include "game/services/rating/rating_view.h"
#include "game/services/sharing/sharing_view.h"
#include "game/ui/device_profile.h"
#include "game/ui/ui_kit.h"

void BuildGameScene(engine::Scene& scene, const GameOptions& options, bool simple) {
  // A confirmed import is in the store before anything of the new scene reads it.
  SaveTransfer::LandConfirmedImport();
  // Applied before the first object is created, so the whole layout is built under the chosen
  // profile.
  ApplyDeviceProfile(options);
  engine::GameObject* managers = scene.CreateObject("Managers");
  engine::GameObject* canvas = scene.CreateObject("Canvas");
  canvas->transform().Stretch();
  ui::AddImage(ui::Fill(canvas, "Background"), "background", engine::Color::White(), false);
  // The layers start as null and are filled in just below, so no feature builder may run before
  // that. This is a local: a builder may copy pointers out of it but must not keep a reference to
  // it after the scene is built.
  SceneRoots roots{scene, options, managers, canvas, nullptr, nullptr, nullptr, nullptr, simple};
  // Drawing order: board below the HUD, panels above it, effects and ads on top.
  roots.board = ui::Fill(canvas, "BoardLayer");
  roots.hud = ui::Fill(canvas, "Hud");
  roots.panels = ui::Fill(canvas, "Panels");
  roots.overlay = ui::Fill(canvas, "Overlay");

  // Comes before the features because it creates GameManager and UIManager, and the bottom area
  // that features put elements in.
  BuildHud(roots);
  BuildVariant(roots);
  BuildConfiguration(roots);
  BuildSound(roots);
  BuildAnalytics(roots);
  BuildTutorial(roots);
  BuildBoard(roots);
  BuildSettings(roots);
  BuildSaveTransfer(roots);
  BuildSave(roots);
  BuildAds(roots);
  BuildShop(roots);
  BuildUpgrades(roots);
  BuildLevels(roots);
  BuildWelcomeBack(roots);
  BuildDoubleProduction(roots);
  BuildSellSlot(roots);
  BuildLockedCells(roots);
  BuildTickets(roots);
  BuildTicketBoosters(roots);
  BuildEventBoxes(roots);
  BuildWeaponBoxes(roots);
  // After the tickets and boxes, which a prestige pays with or resets.
  BuildPrestige(roots);
  // Builders that add to the same layer stack in the order of these calls, later ones on top.
  // Moving a call can therefore change what covers what and which element gets the tap.
  BuildDailyReward(roots);
  BuildAchievements(roots);
  BuildRewardBoxes(roots);
  BuildPickABox(roots);
  BuildCollection(roots);
  BuildFreebies(roots);
  BuildGoldenFinger(roots);
  BuildPinata(roots);
  BuildTimedBoosts(roots);
  // After the pinata: the falling X-coins stay tappable over it.
  BuildStorm(roots);
  BuildConsent(roots);
  BuildNotifications(roots);
  BuildRating(roots);
  BuildSharing(roots);
  BuildServiceEntries(roots);
  BuildStatistics(roots);
  BuildAutoplay(roots);
  BuildCrossPromo(roots);
  // Last: the configuration reaches components of every feature.
  WireConfiguration(roots);
}

// The lambdas are kept by the engine and outlive this call, so they capture the options by value.
// The simple flag comes from the scene's name and not from the options, so a run can load either
// scene whatever it was started with.
void RegisterGameScenes(engine::Engine& engine, const GameOptions& options) {
  engine.RegisterScene(kMainScene, [options](engine::Scene& s) { BuildGameScene(s, options, false); });
  engine.RegisterScene(kSimpleScene, [options](engine::Scene& s) { BuildGameScene(s, options, true); });
}
