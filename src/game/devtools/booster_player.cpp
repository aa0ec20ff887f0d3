/*
 * Looks at the screen once per interval of real time and presses at most one button for tickets,
 * boosters or boxes. An open panel comes first, then a box on the board, then a visit to the
 * tickets panel, and the first that reports true ends the look. The progress of a visit is held by
 * the scene, not by the class: each look reads which panel is shown, and the next look sees what
 * the tap changed. Only the timers and the booster turn carry over between looks.
 */
#include "game/devtools/booster_player.h"

#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "game/boosters/event_boxes/game_event_object.h"
#include "game/boosters/ticket_boosters/boosted_production.h"
#include "game/boosters/ticket_boosters/faster_weapon_drop.h"
#include "game/boosters/ticket_boosters/magnet_merge.h"
#include "game/boosters/tickets/claim_tickets_effect.h"
#include "game/boosters/tickets/ticket_for_video.h"
#include "game/boosters/tickets/tickets.h"
#include "game/boosters/tickets/tickets_timer.h"
#include "game/devtools/bot_finger.h"
#include "game/monetisation/ads_manager.h"
#include "game/monetisation/video_watched_effect.h"

namespace {

engine::Scene& Scene() { return engine::ActiveScene(); }

template <class T>
T* Find() {
  return Scene().FindObjectOfType<T>();
}

}  // namespace

// A panel that exists but is inactive, or sits under an inactive parent, counts as absent.
engine::GameObject* BoosterPlayer::Shown(const char* name) {
  engine::GameObject* o = Scene().FindDeep(name);
  return o && o->activeInHierarchy() ? o : nullptr;
}

bool BoosterPlayer::VideoReady() {
  const AdsManager* ads = AdsManager::Instance();
  return ads && ads->IsVideoAvailable();
}

bool BoosterPlayer::Tap(engine::GameObject* target) { return BotFinger::Tap(target, kPointerId); }

void BoosterPlayer::Update() {
  const float dt = engine::Time::unscaledDeltaTime();
  sinceLook_ += dt;
  sincePanel_ += dt;
  sinceTicketVideo_ += dt;
  if (sinceLook_ < lookEverySeconds) return;
  sinceLook_ = 0;
  // Any pressed pointer, be it a drag by another habit or a real finger, makes this look pass. The
  // look timer is already zero, so the next try comes a full interval later.
  if (engine::Engine::Current().eventSystem().pointerCount() > 0) return;
  // A video or an after-video message is the video habit's to answer.
  if (Shown("RewardedAd") || Shown("InterstitialAd")) return;
  if (auto* message = Features::VideoWatchedEffect::Instance();
      message && message->panel && message->panel->activeSelf())
    return;
  if (AnswerOpenPanel()) return;
  if (TapBoxOnBoard()) return;
  VisitTicketsPanel();
}

// The first shown panel in this order gets the tap, so a panel that can open over another must be
// tested before it. Branches that return true even when the tap misses keep Update away from the
// board while their panel is open.
bool BoosterPlayer::AnswerOpenPanel() {
  if (engine::GameObject* claim = Shown("WatchedPanelResult")) {
    Tap(claim->Find("Window/NiceButton"));
    return true;
  }
  if (engine::GameObject* result = Shown("FastForwardResultPanel")) {
    Tap(result->Find("Window/OkButton"));
    return true;
  }
  if (engine::GameObject* box = Shown("GameEventsPanel")) return AnswerBoxPanel(box);
  if (engine::GameObject* golden = Shown("GoldenBoxPanel")) {
    // Without a video the panel is closed rather than left to block the later habits.
    Tap(golden->Find(VideoReady() ? "Window/WatchButton" : "Window/CloseButton"));
    return true;
  }
  if (engine::GameObject* boosters = Shown("SpentTicketsPanel")) return AnswerBoostersPanel(boosters);
  if (engine::GameObject* tickets = Shown("TicketsPanel")) return AnswerTicketsPanel(tickets);
  if (engine::GameObject* offer = Shown("ExtendBonusPanel")) {
    Tap(offer->Find(VideoReady() ? "WatchButton" : "CloseButton"));
    return true;
  }
  // This offer does not hold up the look: with no video ready, or when the tap misses, the result
  // is false and the board and the tickets panel get their turn.
  if (engine::GameObject* round = Shown("RoundBoosterOffer"); round && VideoReady())
    return Tap(round->Find("WatchButton"));
  return false;
}

bool BoosterPlayer::AnswerBoxPanel(engine::GameObject* panel) {
  if (engine::GameObject* free = panel->Find("Window/FreePart"); free && free->activeSelf())
    return Tap(free->Find("FreeButton"));
  const char* button = VideoReady() ? "Window/VideoPart/WatchButton" : "Window/VideoPart/DestroyButton";
  Tap(panel->Find(button));
  return true;
}

// Works down from the free ticket to the video, to spending and last to closing. Each step falls
// through when its button cannot be reached. With tickets in hand and a ticket video taken 20
// seconds ago, the 60 second wait rules out the video and the look goes on to spending.
bool BoosterPlayer::AnswerTicketsPanel(engine::GameObject* panel) {
  const auto* tickets = Find<Tickets::Tickets>();
  const auto* timer = Find<Tickets::Timer>();
  const auto* video = Find<Tickets::TicketForVideo>();
  if (timer && !timer->IsActivated() && Tap(panel->Find("Window/ClaimTicketButton"))) return true;
  if (video && video->availableTickets > 0 && VideoReady() && sinceTicketVideo_ >= ticketVideoEverySeconds &&
      Tap(panel->Find("Window/WatchVideoButton"))) {
    sinceTicketVideo_ = 0;
    return true;
  }
  if (tickets && tickets->GetTicketsCount() > 0 && Tap(panel->Find("Window/UseTicketsButton"))) return true;
  Tap(panel->Find("Window/CloseButton"));
  return true;
}

bool BoosterPlayer::AnswerBoostersPanel(engine::GameObject* panel) {
  const auto* tickets = Find<Tickets::Tickets>();
  const auto* magnet = Find<Tickets::MagnetMerge>();
  const auto* faster = Find<Tickets::FasterWeaponDrop>();
  const auto* boosted = Tickets::BoostedProduction::Instance();
  const int held = tickets ? tickets->GetTicketsCount() : 0;
  // Each visit buys the next booster in turn that is not running and that the tickets cover.
  const char* rows[] = {"MagnetRow", "FasterRow", "BoostedProductionRow", "FastForwardRow", "WeaponBoxRow"};
  // Must keep the order and length of rows, as one index reads both. The last two rows are never
  // treated as running, so only their price can rule them out.
  const bool running[] = {magnet && magnet->IsActivated(), faster && faster->IsActivated(),
                          boosted && boosted->IsActivated(), false, false};
  // Goes round the five rows from the one after the last purchase, so one cheap booster does not
  // take all the tickets. After buying row 4, nextBooster_ is 5 and the remainder brings the next
  // visit back to row 0.
  for (int i = 0; i < 5; ++i) {
    const int k = (nextBooster_ + i) % 5;
    if (running[k]) continue;
    engine::GameObject* buy = panel->Find(std::string("Window/") + rows[k] + "/BuyButton");
    // The price is read from the label on the button, so a row without that text is passed over.
    const auto* cost = buy ? buy->Find("CostText") : nullptr;
    const auto* text = cost ? cost->GetComponent<engine::Text>() : nullptr;
    if (!text || std::atoi(text->text.c_str()) > held) continue;
    if (Tap(buy)) {
      nextBooster_ = k + 1;
      return true;
    }
  }
  Tap(panel->Find("Window/CloseButton"));
  return true;
}

bool BoosterPlayer::TapBoxOnBoard() {
  // A box panel without a free part is answered with its destroy button when no video is ready, so
  // boxes are left on the board until one is.
  if (!VideoReady()) return false;
  for (GameEvents::GameEventObject* box : Scene().FindObjectsOfType<GameEvents::GameEventObject>())
    if (!box->IsRemoving() && Tap(box->gameObject())) return true;
  return false;
}

bool BoosterPlayer::VisitTicketsPanel() {
  if (sincePanel_ < ticketsPanelEvery) return false;
  auto* tickets = Find<Tickets::Tickets>();
  if (!tickets || !tickets->ticketsButton) return false;
  // The wait restarts only when the tap lands, so a covered button is tried again at the next look
  // and not 45 seconds later.
  if (Tap(tickets->ticketsButton.get())) {
    sincePanel_ = 0;
    return true;
  }
  return false;
}
