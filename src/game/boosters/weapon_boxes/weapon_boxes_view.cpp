/*
 * Builds the weapon boxes: it adds the spawners and managers to the event boxes' object, makes the
 * box templates, and hands each template to the spawner that drops it. The managers come first
 * because the box texts and the golden panel read values from them. Links to tickets, the ticket
 * booster and the list of panels are made last, and those objects must already exist.
 */
#include "game/boosters/weapon_boxes/weapon_boxes_view.h"

#include "game/board/hud/ui_manager.h"
#include "game/boosters/event_boxes/event_boxes_view.h"
#include "game/boosters/ticket_boosters/instant_boosters.h"
#include "game/boosters/tickets/tickets.h"
#include "game/boosters/tickets/tickets_view.h"
#include "game/boosters/weapon_boxes/golden_box_manager.h"
#include "game/boosters/weapon_boxes/two_in_one.h"
#include "game/boosters/weapon_boxes/weapon_box_manager.h"
#include "game/boosters/weapon_boxes/weapons_box_spawner.h"
#include "game/monetisation/ads_view.h"
#include "game/ui/ui_kit.h"

using engine::Color;
using engine::GameObject;

namespace {

// The node must carry a Text; the result is stored without a check.
engine::Text* TextOf(GameObject* o) { return o->GetComponent<engine::Text>(); }

// Builds the golden box's panel and gives the manager refs to the parts it rewrites. The texts and
// the weapon picture set here are placeholders until OpenPanel fills them in.
void BuildGoldenPanel(SceneRoots& roots, GameEvents::WeaponBox::Golden::GoldenBoxManager& golden) {
  using GameEvents::WeaponBox::Golden::GoldenBoxManager;
  GameObject* panel = ui::Panel(roots.panels, "GoldenBoxPanel", {620, 800}, "GOLDEN WEAPON BOX");
  GameObject* window = panel->Find("Window");
  // Uses the manager's own sprite name, so the panel shows the same golden box as the board.
  ui::NoHits(ui::ImageNode(window, "Box", golden.GoldenBoxSprite, ui::kCenter, {-120, 170}, {190, 190}));
  // weapon_3 is the picture for delivery tier 0 plus the 3 tiers above; OpenPanel puts in the
  // current one.
  GameObject* weapon = ui::ImageNode(window, "WeaponImage", "weapon_3", ui::kCenter, {120, 170}, {190, 190});
  ui::NoHits(weapon);
  weapon->GetComponent<engine::Image>()->preserveAspect = true;
  golden.weaponImage = weapon->GetComponent<engine::Image>();
  golden.descriptionText = TextOf(ui::TextNode(window, "DescriptionText", "", ui::kCenter, {0, -20}, {560, 110}, 30));
  // The button's own caption is empty because the icon, the word and the counter are separate
  // children, set side by side.
  engine::Button* watch = ui::ButtonNode(window, "WatchButton", "button_green", "", ui::kBottom, {0, 190}, {420, 110});
  ui::NoHits(ui::ImageNode(watch->gameObject(), "VideoIcon", "icon_video", {0, 0.5f}, {60, 0}, {76, 76}));
  ui::TextNode(watch->gameObject(), "Caption", "OPEN", ui::kCenter, {20, 0}, {200, 60}, 38);
  // The 2 stands for kVideosNeeded, but only ShowCounter reads that constant; a change there
  // should be made here too.
  golden.watchedVideosCounterText = TextOf(ui::TextNode(watch->gameObject(), "WatchedVideosCounterText", "0/2",
                                                        {1, 0.5f}, {-60, 0}, {100, 60}, 32, Color::Rgb(255, 226, 90)));
  watch->onClick.AddListener(&golden, &GoldenBoxManager::OnClick_WatchVideo);
  engine::Button* close = ui::CloseButton(window, {-10, -10}, {76, 76});
  // Closing goes through the manager, which also decides whether the box leaves the board, so
  // hiding the panel alone would not do.
  close->onClick.AddListener(&golden, &GoldenBoxManager::OnClick_ClosePanel);
  golden.videoNotAvailableBadge = AddVideoNotAvailableBadge(panel, {0, -330});
  // The manager skips its panel steps while this ref is null, so without this line the panel would
  // never open.
  golden.panel = panel;
}

}  // namespace

void BuildWeaponBoxes(SceneRoots& roots) {
  using GameEvents::EventType;
  GameObject* host = GameEventsObject(roots);
  auto* spawner = host->AddComponent<GameEvents::WeaponBox::WeaponsBoxSpawner>();
  auto* manager = host->AddComponent<GameEvents::WeaponBox::WeaponBoxManager>();
  auto* golden = host->AddComponent<GameEvents::WeaponBox::Golden::GoldenBoxManager>();
  auto* ticketsSpawner = host->AddComponent<GameEvents::TwoInOne::TwoInOneBoxSpawner>();
  auto* ticketsManager = host->AddComponent<GameEvents::TwoInOne::TwoInOneManager>();

  // Both weapon boxes share the event type and the sprite; they differ in their texts and in the
  // spawner field that holds them.
  GameEvents::GameEvent* free = BoxTemplate(roots, "FreeWeaponsBox", EventType::WeaponBox, "box_weapons", true);
  free->Title = "FREE WEAPON BOX";
  // The number is read once, at build time; a later change to WeaponsToSpawn would not reach this
  // text.
  free->Description = "A gift: " + std::to_string(manager->WeaponsToSpawn) + " weapons drop onto your board!";
  free->WatchButtonText = "OPEN";
  free->DestroyButtonText = "LATER";
  GameEvents::GameEvent* video = BoxTemplate(roots, "VideoWeaponsBox", EventType::WeaponBox, "box_weapons", true);
  video->Title = "WEAPON BOX";
  video->Description = std::to_string(manager->WeaponsToSpawn) + " weapons drop onto your board!";
  video->WatchButtonText = "OPEN";
  video->DestroyButtonText = "NO, THANKS";
  spawner->freeWeaponsBoxPrefab = free;
  spawner->videoWeaponsBoxPrefab = video;

  // No button texts are set for this box, so it keeps those the template comes with.
  GameEvents::GameEvent* ticketsBox = BoxTemplate(roots, "TicketsBox", EventType::TicketsBox, "box_tickets", false);
  ticketsBox->Title = "2 IN 1";
  ticketsBox->Description = "Two tickets for a video!";
  // One lookup serves both the spawner and the manager, so the check for tickets held and the
  // payout concern the same object.
  auto* tickets = TicketsObject(roots)->GetComponent<Tickets::Tickets>();
  ticketsSpawner->weaponBoxPrefab = ticketsBox;
  ticketsSpawner->tickets = tickets;
  ticketsManager->tickets = tickets;
  ticketsManager->spawner = ticketsSpawner;

  // The ticket booster is optional here; when present it uses this same manager, so its weapons
  // join a delivery that already runs.
  if (auto* dropBox = TicketsObject(roots)->GetComponent<Tickets::DropWeaponBox>()) dropBox->weaponBoxManager = manager;

  BuildGoldenPanel(roots, *golden);
  // The panel joins the UI manager's list only after BuildGoldenPanel has set it; earlier the
  // entry would be null.
  if (auto* uiManager = UIManager::Instance()) uiManager->allPanels.push_back(golden->panel);
}
