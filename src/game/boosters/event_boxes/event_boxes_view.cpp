/*
 * Assembles the event boxes and round boosters: one host object carries the events, spawner,
 * handler and manager components, and this code connects them to each other and to the ticket
 * boosters. Box templates are made once and handed to the spawner, which copies them onto cells.
 * The box panel and the round-booster offer are built after the components, because their buttons
 * bind to component methods and their nodes are stored in component fields. All texts and icons
 * that vary by kind start as placeholders.
 */
#include "game/boosters/event_boxes/event_boxes_view.h"

#include "engine/animator.h"
#include "engine/tween.h"
#include "game/board/hud/ui_manager.h"
#include "game/boosters/event_boxes/boxes_spawner.h"
#include "game/boosters/event_boxes/game_event_object.h"
#include "game/boosters/event_boxes/game_events.h"
#include "game/boosters/event_boxes/round_booster_handler.h"
#include "game/boosters/event_boxes/round_booster_manager.h"
#include "game/boosters/ticket_boosters/magnet_merge.h"
#include "game/boosters/tickets/tickets.h"
#include "game/boosters/tickets/tickets_view.h"
#include "game/ui/ui_kit.h"

using engine::Color;
using engine::GameObject;

namespace {

// These names link the clips registered below to the animators that set them as controller, so
// both uses must share the constant.
constexpr const char* kBoxController = "EventBox";
constexpr const char* kRoundController = "RoundBooster";
constexpr ui::Vec2 kBoxSize{130, 130};

// The wiggle and the bounce loop without end, since -1 means endless repeats. StopBounce ends the
// bounce by killing the tweens on the same object, so it must be triggered on the animator that
// started it.
void RegisterBoxClips() {
  engine::Animator::RegisterClip(kBoxController, "Wiggle", [](GameObject& o) {
    engine::DOPunchScale(&o, {0.12f, 0.12f}, 0.8f, 4)->SetLoops(-1);
  });
  engine::Animator::RegisterClip(kRoundController, "StartBounce", [](GameObject& o) {
    engine::DOPunchScale(&o, {0.1f, 0.1f}, 0.9f, 3)->SetLoops(-1);
  });
  engine::Animator::RegisterClip(kRoundController, "StopBounce", [](GameObject& o) { engine::DOKill(&o); });
}

// Reads o without a null check, so pass only a node that exists, such as one just made by
// TextNode.
engine::Text* TextOf(GameObject* o) { return o->GetComponent<engine::Text>(); }

using ui::Icon;

// Takes the strings by value and moves them into the event. The refusal text is the same for each
// box described here.
void Describe(GameEvents::GameEvent& e, std::string title, std::string description, std::string watch) {
  e.Title = std::move(title);
  e.Description = std::move(description);
  e.WatchButtonText = std::move(watch);
  e.DestroyButtonText = "NO, THANKS";
}

// One panel serves all the box kinds: the title, icon, description and button texts are kept in
// GameEvents so they can be changed per box. The paid part and the free part share the lower area
// of the window, and neither is hidden here.
void BuildBoxPanel(SceneRoots& roots, GameEvents::GameEvents& events) {
  GameObject* panel = ui::Panel(roots.panels, "GameEventsPanel", {620, 780}, "BOX");
  GameObject* window = panel->Find("Window");
  // The title node comes from the panel kit and is looked up by path; if the path changes there,
  // events.title is left unset.
  if (GameObject* title = window->Find("Header/Title")) events.title = title->GetComponent<engine::Text>();
  events.icon = Icon(window, "Icon", "box_weapons", ui::kCenter, {0, 160}, {220, 220})->GetComponent<engine::Image>();
  events.description = TextOf(ui::TextNode(window, "Description", "", ui::kCenter, {0, -10}, {540, 100}, 30));

  GameObject* video = ui::Node(window, "VideoPart", ui::kBottom, {0, 170}, {580, 300});
  engine::Button* watch = ui::ButtonNode(video, "WatchButton", "button_green", "", ui::kTop, {0, -60}, {420, 100});
  Icon(watch->gameObject(), "VideoIcon", "icon_video", {0, 0.5f}, {55, 0}, {70, 70});
  events.watchButtonText = TextOf(ui::TextNode(watch->gameObject(), "Text", "", ui::kCenter, {35, 0}, {300, 60}, 30));
  watch->onClick.AddListener(&events, &GameEvents::GameEvents::OnClick_WatchVideo);
  engine::Button* tickets = ui::ButtonNode(video, "TicketsButton", "button_blue", "", ui::kCenter, {0, -30}, {420, 90});
  Icon(tickets->gameObject(), "Ticket", "ticket", {0, 0.5f}, {55, 0}, {60, 60});
  // The 2 is plain text, not read from a price, so it has to be kept in step with what
  // OnClick_GetForTickets takes.
  ui::TextNode(tickets->gameObject(), "Text", "OPEN FOR 2", ui::kCenter, {35, 0}, {300, 60}, 30);
  tickets->onClick.AddListener(&events, &GameEvents::GameEvents::OnClick_GetForTickets);
  engine::Button* destroy = ui::ButtonNode(video, "DestroyButton", "button_gray", "", ui::kBottom, {0, 40}, {300, 70});
  events.destroyButtonText =
      TextOf(ui::TextNode(destroy->gameObject(), "Text", "", ui::kCenter, {0, 0}, {280, 56}, 26));
  // Refusing and closing take the same path: this button and the corner cross both call
  // OnClick_Close.
  destroy->onClick.AddListener(&events, &GameEvents::GameEvents::OnClick_Close);
  events.videoPart = video;

  GameObject* free = ui::Node(window, "FreePart", ui::kBottom, {0, 120}, {580, 200});
  engine::Button* take =
      ui::ButtonNode(free, "FreeButton", "button_green", "FREE!", ui::kCenter, {0, 0}, {400, 110}, 44);
  take->onClick.AddListener(&events, &GameEvents::GameEvents::OnClick_GetForFree);
  events.freePart = free;

  engine::Button* close = ui::CloseButton(window, {-10, -10}, {76, 76});
  close->onClick.AddListener(&events, &GameEvents::GameEvents::OnClick_Close);
  events.panel = panel;
}

// Builds the offer card and the two timer indicators. The card and its watch button get separate
// animators on the same controller, so either can bounce or stop without the other.
void BuildRoundBoosterOffer(SceneRoots& roots, RoundBooster::RoundBoosterManager& manager,
                            RoundBooster::RoundBoosterHandler& handler) {
  // Below the board, left of centre, clear of the bottom bar.
  GameObject* offer = ui::ImageNode(roots.hud, "RoundBoosterOffer", "panel", {0, 0.5f}, {100, -300}, {200, 250});
  // Scales the whole card with its children, so 200 by 250 takes up 160 by 200.
  offer->transform().localScale = {0.8f, 0.8f};
  auto* slide = offer->AddComponent<engine::Animator>();
  slide->controller = kRoundController;
  manager.parentAnimator = slide;
  GameObject* ring = Icon(offer, "VideoWaitingProgressbar", "ring_magnet", ui::kTop, {0, -80}, {140, 140});
  auto* ringImage = ring->GetComponent<engine::Image>();
  // Radial fill lets the ring show a fraction of a circle, as a countdown needs.
  ringImage->fillMethod = engine::Image::FillMethod::Radial360;
  manager.videoWaitingProgressbar = ringImage;
  manager.iconImage1 = Icon(ring, "Icon1", "icon_magnet", ui::kCenter, {0, 0}, {84, 84})->GetComponent<engine::Image>();
  manager.boosterNameText = TextOf(ui::TextNode(offer, "BoosterName", "", ui::kCenter, {0, -28}, {190, 40}, 26));
  engine::Button* watch = ui::ButtonNode(offer, "WatchButton", "button_green", "", ui::kBottom, {0, 42}, {170, 70});
  Icon(watch->gameObject(), "VideoIcon", "icon_video", {0, 0.5f}, {36, 0}, {50, 50});
  manager.iconImage2 =
      Icon(watch->gameObject(), "Icon2", "icon_magnet", {1, 0.5f}, {-40, 0}, {50, 50})->GetComponent<engine::Image>();
  auto* pulse = watch->gameObject()->AddComponent<engine::Animator>();
  pulse->controller = kRoundController;
  manager.pulseAnimator = pulse;
  watch->onClick.AddListener(&manager, &RoundBooster::RoundBoosterManager::OnClick_WatchVideo);
  GameObject* stars = Icon(offer, "ShiningStars", "rays", ui::kTop, {0, -80}, {200, 200});
  // The rays share their centre with the ring at {0, -80} and are created last; moving them to
  // index 0 puts them before the ring in sibling order.
  stars->SetSiblingIndex(0);
  manager.shiningStars = stars;
  offer->SetActive(false);
  manager.parent = offer;

  // Makes one hidden indicator and returns its timer text through the last parameter, which is a
  // field of the handler. The two calls sit 70 apart and each is 60 high, which leaves a gap of
  // 10. The magnet gets no indicator here.
  auto indicator = [&](const char* name, const char* icon, float y, engine::Ref<engine::Text>& text) {
    GameObject* o = ui::ImageNode(roots.hud, name, "bar_bg", ui::kTopLeft, {100, y}, {170, 60}, Color{0, 0, 0, 0.55f});
    Icon(o, "Icon", icon, {0, 0.5f}, {30, 0}, {50, 50});
    text = TextOf(ui::TextNode(o, "TimerText", "", {0, 0.5f}, {110, 0}, {100, 50}, 26));
    o->SetActive(false);
    return o;
  };
  handler.speedUpTimerIndicator = indicator("SpeedUpTimerIndicator", "icon_speed", -330, handler.speedUpTimerText);
  handler.coinsTimerIndicator = indicator("CoinsTimerIndicator", "coin", -400, handler.coinsTimerText);
}

}  // namespace

// Finds the host before creating it, so repeated calls share one object and callers need not agree
// on who comes first.
GameObject* GameEventsObject(SceneRoots& roots) {
  if (GameObject* o = roots.managers->Find("GameEvents")) return o;
  return roots.scene.CreateObject("GameEvents", roots.managers);
}

// Returns the event component rather than the object; the spawner reaches the template to copy
// through its gameObject. The lifetime slider exists only when lifetimeBar is true, which is why
// DoSpawn tests for it.
GameEvents::GameEvent* BoxTemplate(SceneRoots& roots, const char* name, GameEvents::EventType kind,
                                   const std::string& sprite, bool lifetimeBar) {
  GameObject* t = roots.scene.CreateTemplate(name);
  // Anchored to the parent's top left corner, which is what the offsets in SetBoxPosition count
  // from: x to the right, negative y downwards.
  t->transform().SetAnchors({0, 1}, {0, 1});
  t->transform().sizeDelta = kBoxSize;
  ui::AddImage(t, sprite);
  auto* animator = t->AddComponent<engine::Animator>();
  animator->controller = kBoxController;
  auto* event = t->AddComponent<GameEvents::GameEvent>();
  event->EventType = kind;
  event->Icon = sprite;
  auto* object = t->AddComponent<GameEvents::GameEventObject>();
  t->AddComponent<engine::Button>()->onClick.AddListener(object, &GameEvents::GameEventObject::OnClick_Unbox);
  if (lifetimeBar) {
    auto* slider = t->AddComponent<GameEvents::DestroyBoxSlider>();
    GameObject* bar = ui::ImageNode(t, "LifetimeBar", "bar_bg", ui::kBottom, {0, -6}, {120, 16});
    ui::NoHits(bar);
    GameObject* fill = ui::Fill(bar, "Fill");
    engine::Image* fillImage = ui::AddImage(fill, "bar_fill", Color::White(), false);
    // Horizontal fill makes the bar shorten or grow along its width as the slider changes the
    // fill.
    fillImage->fillMethod = engine::Image::FillMethod::Horizontal;
    slider->progressbar = fillImage;
  }
  return event;
}

// Order matters here: the tickets object supplies the components that the spawner and handler
// refer to, and the panel must be built before it can be registered at the end.
void BuildEventBoxes(SceneRoots& roots) {
  RegisterBoxClips();
  GameObject* host = GameEventsObject(roots);
  auto* events = host->AddComponent<GameEvents::GameEvents>();
  auto* spawner = host->AddComponent<GameEvents::BoxesSpawner>();
  GameObject* tickets = TicketsObject(roots);
  events->tickets = tickets->GetComponent<Tickets::Tickets>();
  // If this stays empty, the spawner treats the magnet as never running and keeps offering it.
  spawner->magnetMerge = tickets->GetComponent<Tickets::MagnetMerge>();

  using GameEvents::EventType;
  GameEvents::GameEvent* magnet = BoxTemplate(roots, "MagnetBox", EventType::MagnetBox, "box_magnet", true);
  // The figures in these descriptions, such as 3 minutes or 120 times, are only text; changing an
  // effect means changing its sentence too.
  Describe(*magnet, "MAGNET BOX", "The magnet merges your weapons for 3 minutes!", "WATCH");
  GameEvents::GameEvent* coins = BoxTemplate(roots, "CoinsBox", EventType::CoinsBox, "box_coins_event", true);
  Describe(*coins, "COINS BOX", "A pile of coins: 120 times your production!", "WATCH");
  GameEvents::GameEvent* speed = BoxTemplate(roots, "SpeedBoostBox", EventType::SpeedBoostBox, "box_speed", true);
  Describe(*speed, "SPEED BOX", "Everything runs twice as fast!", "WATCH");
  // Set in both versions, since the simplified one fills its pool from these fields later, in
  // SimpleVersionInit.
  spawner->magnetBox = magnet;
  spawner->coinsBox = coins;
  spawner->speedBoostBox = speed;
  // The simplified version offers round boosters in place of these boxes.
  if (!roots.simple) spawner->boxPrefabs = {magnet, coins, speed};

  auto* handler = host->AddComponent<RoundBooster::RoundBoosterHandler>();
  auto* manager = host->AddComponent<RoundBooster::RoundBoosterManager>();
  // Copies the spawner's reference, so this has to follow its assignment above; both then watch
  // the same magnet.
  handler->magnetMerge = spawner->magnetMerge;
  handler->boxesSpawner = spawner;
  manager->boxesSpawner = spawner;
  spawner->roundBoosterHandler = handler;

  BuildBoxPanel(roots, *events);
  BuildRoundBoosterOffer(roots, *manager, *handler);
  // Only the box panel joins the panel list; the round-booster offer lives on the HUD and is left
  // out.
  if (auto* uiManager = UIManager::Instance()) uiManager->allPanels.push_back(events->panel);
}
