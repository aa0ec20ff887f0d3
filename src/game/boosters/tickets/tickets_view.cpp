/*
 * Builds the ticket screens and wires them to the components that run them. BuildTickets puts the
 * components on one host object, where they find each other with GetComponent, and the builders
 * then write the widgets into their public fields. From there clicks drive the flow: the side
 * button opens the panel, the claim and video buttons call Timer and TicketForVideo, and their
 * grants end in the result panel, whose button calls ClaimTicketsEffect.
 */
#include "game/boosters/tickets/tickets_view.h"

#include "engine/animator.h"
#include "engine/tween.h"
#include "game/board/hud/ui_manager.h"
#include "game/boosters/tickets/claim_tickets_effect.h"
#include "game/boosters/tickets/ticket_activated.h"
#include "game/boosters/tickets/ticket_for_video.h"
#include "game/boosters/tickets/tickets.h"
#include "game/boosters/tickets/tickets_timer.h"
#include "game/ui/side_buttons.h"
#include "game/ui/ui_kit.h"

using engine::Color;
using engine::GameObject;

namespace {

constexpr const char* kTicketsController = "Tickets";

void RegisterTicketClips() {
  auto punch = [](GameObject& o) { engine::DOPunchScale(&o, {0.25f, 0.25f}, 0.4f); };
  // The clip names must match the SetTrigger calls in ClaimTicketsEffect and Tickets.
  engine::Animator::RegisterClip(kTicketsController, "Appear", punch);
  // Lasts 0.4 seconds, within the 0.5 seconds of kConfirmSeconds that ClaimTicketsEffect waits
  // before hiding the panel. It shrinks the icon to 0.6 and does not move it.
  engine::Animator::RegisterClip(kTicketsController, "MoveToTop",
                                 [](GameObject& o) { engine::DOScale(&o, 0.6f, 0.4f); });
  // Stops the motion by killing the tweens on the object that carries the animator, here the claim
  // button.
  engine::Animator::RegisterClip(kTicketsController, "StopRotate", [](GameObject& o) { engine::DOKill(&o); });
}

engine::Animator* Animated(GameObject* o) {
  auto* animator = o->AddComponent<engine::Animator>();
  // The controller name ties this animator to the clips registered above.
  animator->controller = kTicketsController;
  return animator;
}

engine::Text* TextOf(GameObject* o) { return o->GetComponent<engine::Text>(); }

using ui::Icon;

// A red dot with a short text, on the corner of a button.
GameObject* Badge(GameObject* parent, const char* name, const char* text) {
  GameObject* badge = Icon(parent, name, "circle", ui::kTopRight, {-10, -10}, {46, 46});
  badge->GetComponent<engine::Image>()->color = Color::Rgb(230, 40, 40);
  ui::AddText(ui::Fill(badge, "Text"), text, 24);
  return badge;
}

GameObject* CloseButton(GameObject* window, GameObject* panel) {
  engine::Button* close = ui::CloseButton(window, {-10, -10}, {76, 76});
  // The listener outlives this function, so it keeps a Ref and tests it at each click instead of
  // holding a bare pointer.
  engine::Ref<GameObject> target(panel);
  close->onClick.AddListener([target] {
    if (target) target->SetActive(false);
  });
  return close->gameObject();
}

void BuildTicketsButton(SceneRoots& roots, Tickets::Tickets& tickets, GameObject* panel) {
  // In the feature row above the board: the bottom row keeps its width for the drop bar.
  engine::Button* button = SideButton(roots, "TicketsButton", "ticket", SideSlot::Tickets);
  // Its caption counts the tickets held.
  tickets.ticketsCountText1 = button->gameObject()->Find("Caption")->GetComponent<engine::Text>();
  engine::Ref<GameObject> target(panel);
  button->onClick.AddListener([target] {
    if (target) target->SetActive(true);
  });
  GameObject* badge = Badge(button->gameObject(), "NotificationIcon", "!");
  // Hidden until Tickets::RefreshBadge finds a balance above zero.
  badge->SetActive(false);
  tickets.notificationIcon = badge;
  tickets.ticketsButton = button->gameObject();
}

void BuildClaim(GameObject* window, Tickets::Tickets& tickets, Tickets::Timer& timer) {
  engine::Button* claim =
      ui::ButtonNode(window, "ClaimTicketButton", timer.claimTicketColorfulSpr, "", ui::kCenter, {0, 80}, {420, 120});
  claim->onClick.AddListener(&timer, &Tickets::Timer::OnClick_Claim);
  // Timer swaps the sprite of this image between green and gray as the wait ends and starts.
  timer.claimTicketButton = claim->GetComponent<engine::Image>();
  tickets.claimButtonAnimator = Animated(claim->gameObject());
  GameObject* icon = Icon(claim->gameObject(), "ClaimTicketIcon", "ticket", {0, 0.5f}, {70, 0}, {84, 84});
  tickets.claimTicketIcon = icon;
  ui::TextNode(claim->gameObject(), "Caption", "FREE TICKETS", ui::kCenter, {40, 18}, {260, 44}, 30);
  // Empty at first: Tickets::OnTimerEnded writes +5 here and OnClaimTicket clears it.
  tickets.ClaimTicketsText = TextOf(ui::TextNode(claim->gameObject(), "ClaimTicketsText", "", ui::kCenter, {40, -24},
                                                 {260, 40}, 30, Color::Rgb(255, 226, 90)));
  GameObject* exclamation = Badge(claim->gameObject(), "Exclamation", "+5");
  exclamation->SetActive(false);
  // Timer and Tickets hold the same badge: Timer shows it when the claim opens, and both hide it
  // on a claim.
  timer.exclamation = exclamation;
  tickets.exclamation = exclamation;
  timer.nextTicketIn = TextOf(ui::TextNode(window, "NextTicketIn", "", ui::kCenter, {-90, -10}, {260, 40}, 24));
  timer.timerText = TextOf(ui::TextNode(window, "ClaimTimerText", "", ui::kCenter, {110, -10}, {200, 40}, 26));
}

void BuildVideoTicket(GameObject* window, Tickets::TicketForVideo& video) {
  engine::Button* watch =
      ui::ButtonNode(window, "WatchVideoButton", video.greenSpr, "", ui::kCenter, {0, -110}, {420, 120});
  watch->onClick.AddListener(&video, &Tickets::TicketForVideo::OnClick_Watch);
  video.watchButtonImg = watch->GetComponent<engine::Image>();
  Icon(watch->gameObject(), "VideoIcon", "icon_video", {0, 0.5f}, {70, 0}, {84, 84});
  ui::TextNode(watch->gameObject(), "Caption", "WATCH A VIDEO", ui::kCenter, {22, 0}, {230, 44}, 28);
  // TicketForVideo hides this icon and the +1 badge during the lock; the video icon and the
  // caption have no field there and stay.
  video.icon = Icon(watch->gameObject(), "TicketIcon", "ticket", {1, 0.5f}, {-40, 0}, {56, 56});
  video.ticketsCount = Badge(watch->gameObject(), "TicketsCount", "+1");
  video.timerText = TextOf(ui::TextNode(window, "VideoTimerText", "", ui::kCenter, {0, -195}, {400, 40}, 26));
}

GameObject* BuildTicketsPanel(SceneRoots& roots, Tickets::Tickets& tickets, Tickets::Timer& timer,
                              Tickets::TicketForVideo& video) {
  GameObject* panel = ui::Panel(roots.panels, "TicketsPanel", {620, 760}, "TICKETS");
  GameObject* window = panel->Find("Window");
  CloseButton(window, panel);
  Icon(window, "TicketIcon", "ticket", ui::kCenter, {-70, 230}, {110, 110});
  tickets.ticketsCountText2 =
      TextOf(ui::TextNode(window, "TicketsCountText2", "0", ui::kCenter, {60, 230}, {180, 90}, 64));
  BuildClaim(window, tickets, timer);
  BuildVideoTicket(window, video);
  return panel;
}

void BuildClaimEffect(SceneRoots& roots, Tickets::ClaimTicketsEffect& effect) {
  GameObject* panel = ui::Panel(roots.overlay, "WatchedPanelResult", {560, 600}, "YOU GOT");
  GameObject* window = panel->Find("Window");
  GameObject* icon = Icon(window, "Icon", "ticket", ui::kCenter, {0, 70}, {220, 220});
  effect.iconAnimator = Animated(icon);
  GameObject* count =
      ui::TextNode(window, "TicketsCountText", "", ui::kCenter, {0, -95}, {400, 90}, 70, Color::Rgb(255, 226, 90));
  effect.ticketsCountText = TextOf(count);
  // The count has an animator of its own, so MoveToTop on the icon leaves the number at full size.
  effect.ticketsCountAnimator = Animated(count);
  engine::Button* nice =
      ui::MarkAsClose(ui::ButtonNode(window, "NiceButton", "button_green", "NICE", ui::kBottom, {0, 80}, {280, 100}));
  // OnClick_Nice does not hide the panel itself; HideWatchedPanel does so half a second later, if
  // no new grant is waiting.
  nice->onClick.AddListener(&effect, &Tickets::ClaimTicketsEffect::OnClick_Nice);
  effect.watchedPanelResult = panel;
}

}  // namespace

engine::GameObject* TicketsObject(SceneRoots& roots) {
  // Looking for the object first lets the boosters and BuildTickets ask in either order and get
  // the same one.
  if (GameObject* o = roots.managers->Find("Tickets")) return o;
  return roots.scene.CreateObject("Tickets", roots.managers);
}

void BuildTickets(SceneRoots& roots) {
  RegisterTicketClips();
  GameObject* host = TicketsObject(roots);
  // The components come first because the builders below write into their fields.
  auto* tickets = host->AddComponent<Tickets::Tickets>();
  auto* timer = host->AddComponent<Tickets::Timer>();
  auto* video = host->AddComponent<Tickets::TicketForVideo>();
  auto* effect = host->AddComponent<Tickets::ClaimTicketsEffect>();
  host->AddComponent<Tickets::TicketActivated>();

  GameObject* panel = BuildTicketsPanel(roots, *tickets, *timer, *video);
  BuildTicketsButton(roots, *tickets, panel);
  BuildClaimEffect(roots, *effect);

  // This has to follow BuildClaimEffect, which sets watchedPanelResult. Without a UIManager at
  // this moment neither panel is listed in allPanels.
  if (auto* uiManager = UIManager::Instance()) {
    uiManager->allPanels.push_back(panel);
    uiManager->allPanels.push_back(effect->watchedPanelResult);
  }
}
