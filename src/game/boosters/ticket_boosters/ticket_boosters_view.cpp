/*
 * Builds the ticket boosters' interface and connects it to the components that do the work.
 * BuildTicketBoosters adds the boosters to the object that carries Tickets, links them to each
 * other and to the offer, then creates the events bar, the purchase panel, the result panel and
 * the extension offer. The helpers lay out nodes and store the texts, icons and panels in the
 * components' fields, through which the boosters later update the screen. Taps travel the other
 * way, from button listeners into the components' handlers.
 */
#include "game/boosters/ticket_boosters/ticket_boosters_view.h"

#include <type_traits>

#include "engine/animator.h"
#include "engine/tween.h"
#include "game/board/hud/ui_manager.h"
#include "game/boosters/double_production/double_coins_production.h"
#include "game/boosters/ticket_boosters/boosted_production.h"
#include "game/boosters/ticket_boosters/buy_buttons.h"
#include "game/boosters/ticket_boosters/extend_bonus_for_video.h"
#include "game/boosters/ticket_boosters/faster_weapon_drop.h"
#include "game/boosters/ticket_boosters/instant_boosters.h"
#include "game/boosters/ticket_boosters/magnet_merge.h"
#include "game/boosters/tickets/ticket_activated.h"
#include "game/boosters/tickets/tickets.h"
#include "game/boosters/tickets/tickets_view.h"
#include "game/config/simple_version.h"
#include "game/ui/ui_kit.h"

using engine::Color;
using engine::GameObject;

namespace {

constexpr float kRowHeight = 124;
// Names both the registered clip and the animator's controller, so the two uses must stay the
// same.
constexpr const char* kOfferController = "ExtendOffer";

engine::Text* TextOf(GameObject* o) { return o->GetComponent<engine::Text>(); }

using ui::Icon;

// The parts of a finished row that the caller still has to connect to a booster.
struct Row {
  GameObject* row;
  engine::Button* buy;
  engine::Text* cost;
  engine::Text* status;
};

// One booster of the panel: icon, name, a line of status, and a buy button with its price.
Row BoosterRow(GameObject* window, int index, const char* name, const std::string& icon, const char* title,
               const char* detail) {
  // Each index moves the row down by 124 + 8 = 132, so the five rows sit at -190, -322, -454, -586
  // and -718.
  GameObject* row = ui::ImageNode(window, name, "panel_dark", ui::kTop, {0, -190 - index * (kRowHeight + 8)},
                                  {600, kRowHeight}, Color{0, 0, 0, 0.35f});
  ui::NoHits(row);
  Icon(row, "Icon", icon, {0, 0.5f}, {64, 0}, {96, 96});
  ui::TextNode(row, "Title", title, {0, 0.5f}, {250, 22}, {260, 44}, 30);
  // Starts out as the description. For the two boosters whose timerText points here, the countdown
  // replaces it while they run and the end of the effect blanks it.
  GameObject* status =
      ui::TextNode(row, "Status", detail, {0, 0.5f}, {250, -24}, {260, 36}, 22, Color::Rgb(190, 230, 255));
  engine::Button* buy = ui::ButtonNode(row, "BuyButton", "button_green", "", {1, 0.5f}, {-90, 0}, {150, 84});
  Icon(buy->gameObject(), "Ticket", "ticket", {0, 0.5f}, {38, 0}, {52, 52});
  // The 1 stands only until the real price is written, by the booster's Start or by the caller.
  GameObject* cost = ui::TextNode(buy->gameObject(), "CostText", "1", {1, 0.5f}, {-40, 0}, {70, 60}, 36);
  return {row, buy, TextOf(cost), TextOf(status)};
}

// One slot of the events bar: a booster icon and its remaining time.
engine::Text* EventSlot(GameObject* bar, const char* name, const char* icon, float x, GameObject** slotOut) {
  GameObject* slot = ui::ImageNode(bar, name, "bar_bg", ui::kCenter, {x, 0}, {150, 64}, Color{0, 0, 0, 0.55f});
  ui::NoHits(slot);
  Icon(slot, "Icon", icon, {0, 0.5f}, {32, 0}, {56, 56});
  // Optional: the magnet passes null, while the faster drop needs its slot to find the icon
  // inside.
  if (slotOut) *slotOut = slot;
  return TextOf(ui::TextNode(slot, "EventTimer", "00:00", {0, 0.5f}, {100, 0}, {90, 50}, 26));
}

// The target alone names the class, so a handler its base declares binds too.
template <class T>
void OnClick(engine::Button* button, T* target, void (std::type_identity_t<T>::*method)()) {
  // type_identity_t keeps the method out of the deduction of T. A handler inherited from
  // TimedTicketBooster has that base in its pointer type, which would otherwise clash with a
  // MagnetMerge target; here it simply converts.
  button->onClick.AddListener(target, method);
}

GameObject* BuildEventsBar(SceneRoots& roots, Tickets::MagnetMerge& magnet, Tickets::FasterWeaponDrop& faster,
                           Tickets::TicketActivated& active) {
  // Below the board, right of the level bar: the band above the board holds the feature buttons.
  GameObject* bar = ui::Node(roots.hud, "EventsUI", ui::kBottom, {0, 285}, {720, 70});
  // The slots are 150 wide with centres at 80 and 255, which leaves a gap of 25 between them.
  magnet.eventTimer = EventSlot(bar, "MagnetEvent", "icon_magnet", 80, nullptr);
  GameObject* fasterSlot = nullptr;
  faster.eventTimer = EventSlot(bar, "FasterEvent", "icon_faster", 255, &fasterSlot);
  // Looked up by the name EventSlot gives the icon, so the two must change together. StartEffect
  // switches on this icon, not the whole slot.
  faster.eventIcon = fasterSlot->Find("Icon");
  GameObject* indicator = Icon(bar, "MagnetTimerIndicator", "icon_magnet", ui::kCenter, {-10, 0}, {40, 40});
  // Stays hidden until a magnet starts, and MagnetMerge shows it only when the simple version is
  // enabled.
  indicator->SetActive(false);
  magnet.magnetTimerIndicator = indicator;

  GameObject* display =
      ui::ImageNode(bar, "TicketActivated", "bar_bg", ui::kCenter, {175, 0}, {260, 64}, Color{0, 0, 0, 0.55f});
  ui::NoHits(display);
  active.iconImage = Icon(display, "Icon", "icon_x3", {0, 0.5f}, {32, 0}, {56, 56})->GetComponent<engine::Image>();
  active.nameText = TextOf(ui::TextNode(display, "NameText", "", {0, 0.5f}, {150, 14}, {190, 30}, 18));
  active.timerText = TextOf(ui::TextNode(display, "TimerText", "", {0, 0.5f}, {150, -14}, {190, 30}, 24));
  display->SetActive(false);
  active.activeTicketObject = display;
  bar->SetActive(false);
  return bar;
}

// The amount stays empty here; FastForwardTime writes it and opens the panel after each paid use.
GameObject* BuildResultPanel(SceneRoots& roots, Tickets::FastForwardTime& fastForward) {
  GameObject* panel = ui::Panel(roots.panels, "FastForwardResultPanel", {560, 560}, "FAST FORWARD");
  GameObject* window = panel->Find("Window");
  Icon(window, "Icon", "coin", ui::kCenter, {0, 70}, {180, 180});
  fastForward.resultAmountText = TextOf(
      ui::TextNode(window, "ResultAmountText", "", ui::kCenter, {0, -70}, {460, 80}, 56, Color::Rgb(255, 226, 90)));
  engine::Button* ok =
      ui::MarkAsClose(ui::ButtonNode(window, "OkButton", "button_green", "NICE", ui::kBottom, {0, 75}, {260, 96}));
  OnClick(ok, &fastForward, &Tickets::FastForwardTime::OnClick_CloseResult);
  fastForward.resultPanel = panel;
  return panel;
}

void BuildExtendOffer(SceneRoots& roots, Tickets::ExtendBonusForVideo& offer) {
  // Registered under the controller name, not on one object, so it works on whatever object the
  // animator hands in. The clip is a scale punch of 0.12 lasting 0.4 s.
  engine::Animator::RegisterClip(kOfferController, "Appear", [](GameObject& o) {
    engine::DOPunchScale(&o, {0.12f, 0.12f}, 0.4f);
  });
  GameObject* panel = ui::ImageNode(roots.panels, "ExtendBonusPanel", "panel", ui::kBottom, {0, 330}, {640, 190});
  auto* animator = panel->AddComponent<engine::Animator>();
  animator->controller = kOfferController;
  offer.panelAnimator = animator;
  // Starts with the magnet's icon, in line with the default of bonusToExtend.
  offer.iconImage = Icon(panel, "Icon", offer.magnetSpr, {0, 0.5f}, {80, 0}, {110, 110})->GetComponent<engine::Image>();
  offer.descriptionText = TextOf(ui::TextNode(panel, "DescriptionText", "", {0, 0.5f}, {300, 30}, {320, 70}, 26));
  engine::Button* watch = ui::ButtonNode(panel, "WatchButton", "button_green", "", {0, 0.5f}, {300, -45}, {300, 76});
  Icon(watch->gameObject(), "Icon", "icon_video", {0, 0.5f}, {40, 0}, {56, 56});
  // This is fixed text, so it has to change together with the boosters' kExtension.
  ui::TextNode(watch->gameObject(), "Caption", "+10 MIN", ui::kCenter, {30, 0}, {200, 56}, 30);
  OnClick(watch, &offer, &Tickets::ExtendBonusForVideo::OnClick_WatchVideo);
  engine::Button* close = ui::CloseButton(panel, {-8, -8}, {64, 64});
  OnClick(close, &offer, &Tickets::ExtendBonusForVideo::OnClick_Close);
  // The offer reads the panel's active flag as its being shown, so it must start inactive.
  panel->SetActive(false);
  offer.panel = panel;
}

}  // namespace

void BuildTicketBoosters(SceneRoots& roots) {
  GameObject* host = TicketsObject(roots);
  auto* tickets = host->GetComponent<Tickets::Tickets>();
  auto* active = host->GetComponent<Tickets::TicketActivated>();
  // Nothing is built unless both components are already on the host, since the boosters pay
  // through one and the events bar fills in the other.
  if (!tickets || !active) return;
  // The boosters must share the host with Tickets, because they find it with GetComponent on their
  // own object.
  auto* magnet = host->AddComponent<Tickets::MagnetMerge>();
  auto* faster = host->AddComponent<Tickets::FasterWeaponDrop>();
  auto* fastForward = host->AddComponent<Tickets::FastForwardTime>();
  auto* dropBox = host->AddComponent<Tickets::DropWeaponBox>();
  auto* boosted = host->AddComponent<Tickets::BoostedProduction>();
  auto* offer = host->AddComponent<Tickets::ExtendBonusForVideo>();
  // The links run both ways: a booster tells the offer when its time is short, and the offer holds
  // the boosters it can extend.
  magnet->extendBonusForVideo = offer;
  faster->extendBonusForVideo = offer;
  offer->magnetMerge = magnet;
  offer->fasterWeaponDrop = faster;
  // Double production lives outside this host and may not exist, in which case its link to the
  // offer stays empty.
  if (auto* x2 = DoubleCoinsProduction::Instance()) {
    offer->doubleCoinsProduction = x2;
    x2->extendBonusForVideo = offer;
  }
  boosted->ticketActivated = active;
  if (auto* variant = Configuration::SimpleVersion::Instance()) variant->extendBonusForVideo = offer;

  tickets->eventsUI = BuildEventsBar(roots, *magnet, *faster, *active);

  GameObject* panel = ui::Panel(roots.panels, "SpentTicketsPanel", {640, 960}, "USE TICKETS");
  GameObject* window = panel->Find("Window");
  engine::Button* close = ui::CloseButton(window, {-10, -10}, {76, 76});
  // Listeners capture a Ref and test it on each tap, because the panel may be gone by then and a
  // raw pointer could not tell.
  engine::Ref<GameObject> self(panel);
  close->onClick.AddListener([self] {
    if (self) self->SetActive(false);
  });
  Icon(window, "TicketIcon", "ticket", ui::kTop, {-50, -118}, {60, 60});
  tickets->ticketsCountText3 =
      TextOf(ui::TextNode(window, "TicketsCountText3", "0", ui::kTop, {30, -118}, {120, 60}, 40));

  // Belongs on the host too: it reads Tickets from its own object, and TicketPurchase looks it up
  // there to refresh the buttons.
  auto* buttons = host->AddComponent<Tickets::BuyButtons>();
  // Update repaints the buttons only while this panel is active in the hierarchy.
  buttons->panel = panel;
  Row m = BoosterRow(window, 0, "MagnetRow", "icon_magnet", "MAGNET", "merges pairs for 5 min");
  OnClick(m.buy, magnet, &Tickets::MagnetMerge::OnClick_Activate);
  magnet->costText = m.cost;
  magnet->timerText = m.status;
  Row f = BoosterRow(window, 1, "FasterRow", "icon_faster", "FASTER BOXES", "x2 drops for 5 min");
  OnClick(f.buy, faster, &Tickets::FasterWeaponDrop::OnClick_Activate);
  faster->costText = f.cost;
  faster->timerText = f.status;
  Row ff = BoosterRow(window, 2, "FastForwardRow", "icon_fastforward", "FAST FORWARD", "12 hours of coins now");
  OnClick(ff.buy, fastForward, &Tickets::FastForwardTime::OnClick_Activate);
  fastForward->costText = ff.cost;
  // The raw capture relies on the booster living as long as BuyButtons, which sits on the same
  // object.
  buttons->Add(ff.buy->GetComponent<engine::Image>(), [fastForward] { return fastForward->TicketsCost(); });
  Row w = BoosterRow(window, 3, "WeaponBoxRow", "box_weapons", "WEAPON BOX", "+18 weapons drop now");
  OnClick(w.buy, dropBox, &Tickets::DropWeaponBox::OnClick_Activate);
  dropBox->costText = w.cost;
  buttons->Add(w.buy->GetComponent<engine::Image>(), [dropBox] { return dropBox->TicketsCost(); });
  // Lets the booster close this panel after a paid tap, just before the delivery effect starts.
  dropBox->spentTicketsPanel = panel;
  Row x = BoosterRow(window, 4, "BoostedProductionRow", "icon_x3", "X3 COINS", "for 5 min");
  OnClick(x.buy, boosted, &Tickets::BoostedProduction::OnClick_Activate);
  // This price is a constant and the booster is given no cost label here, so it is written once,
  // over the initial 1.
  x.cost->text = std::to_string(Tickets::BoostedProduction::kTicketsCost);
  active->useTicketButton = x.buy->gameObject();
  buttons->Add(m.buy->GetComponent<engine::Image>(), [magnet] { return magnet->TicketsCost(); });
  buttons->Add(f.buy->GetComponent<engine::Image>(), [faster] { return faster->TicketsCost(); });
  buttons->Add(x.buy->GetComponent<engine::Image>(), [] { return Tickets::BoostedProduction::kTicketsCost; });
  GameObject* notEnough = ui::TextNode(window, "NotEnoughTickets", Tickets::BuyButtons::kNotEnoughText, ui::kBottom,
                                       {0, 90}, {600, 60}, 36, Color::Rgb(255, 90, 70));
  // Hidden until SayNotEnoughTickets shows it, for 2 s at a time.
  notEnough->SetActive(false);
  buttons->notEnoughMessage = notEnough;

  // The tickets panel's way into this one.
  if (GameObject* ticketsWindow = roots.panels->Find("TicketsPanel/Window")) {
    engine::Button* use = ui::ButtonNode(ticketsWindow, "UseTicketsButton", "button_orange", "USE TICKETS", ui::kBottom,
                                         {0, 75}, {360, 100});
    // The lookup returned the inner window; its parent is the whole tickets panel, which has to
    // close when this one opens.
    engine::Ref<GameObject> ticketsPanel(ticketsWindow->parent());
    engine::Ref<Tickets::FastForwardTime> ffRef(fastForward);
    engine::Ref<Tickets::DropWeaponBox> dropRef(dropBox);
    OnClick(use, tickets, &Tickets::Tickets::OnSpentTicketPanelOpen);
    use->onClick.AddListener([self, ticketsPanel, ffRef, dropRef] {
      if (ticketsPanel) ticketsPanel->SetActive(false);
      if (self) self->SetActive(true);
      // Both calls end in the same BuyButtons::Refresh, which repaints all the rows, so the looks
      // are right at once without waiting for the next Update.
      if (ffRef) ffRef->OnSpentTicketsPanelOpen();
      if (dropRef) dropRef->OnSpentTicketsPanelOpen();
    });
  }

  GameObject* result = BuildResultPanel(roots, *fastForward);
  BuildExtendOffer(roots, *offer);
  if (auto* uiManager = UIManager::Instance()) {
    // Only the two window panels join the list; the extension offer is not added to it.
    uiManager->allPanels.push_back(panel);
    uiManager->allPanels.push_back(result);
  }
}
