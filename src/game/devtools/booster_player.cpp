/*
 * Looks at the screen once per interval and spends the look on the first thing that applies: an
 * advert or after-video message to leave alone, an open panel to answer, a box to tap, or the
 * tickets panel to visit. The Answer methods return true when the look is used up, which keeps the
 * bot off the board behind a panel. Buttons are found by their path in the panel, so renaming an
 * object there makes its tap fail without an error.
 */
#include "game/devtools/booster_player.h"

#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "game/boosters/event_boxes/game_event_object.h"
#include "game/boosters/ticket_boosters/boosted_production.h"
#include "game/boosters/ticket_boosters/extend_bonus_for_video.h"
#include "game/boosters/ticket_boosters/faster_weapon_drop.h"
#include "game/boosters/ticket_boosters/magnet_merge.h"
#include "game/boosters/tickets/claim_tickets_effect.h"
#include "game/boosters/tickets/ticket_for_video.h"
#include "game/boosters/tickets/tickets.h"
#include "game/boosters/tickets/tickets_timer.h"
#include "game/boosters/weapon_boxes/golden_box_manager.h"
#include "game/devtools/bot_finger.h"
#include "game/devtools/video_budget.h"
#include "game/monetisation/video_watched_effect.h"

namespace {

engine::Scene& Scene() { return engine::ActiveScene(); }

}  // namespace

// Keeps one lookup per name and asks it anew on each call, so a panel that appears later is still
// found.
engine::GameObject* BoosterPlayer::Shown(const char* name) {
  auto [it, added] = named_.try_emplace(name, name);
  return it->second.Shown();
}

bool BoosterPlayer::VideoReady() { return VideoBudget::AllowsVideo(); }

bool BoosterPlayer::Tap(engine::GameObject* target) { return BotFinger::Tap(target, kPointerId); }

void BoosterPlayer::Update() {
  const float dt = engine::Time::unscaledDeltaTime();
  sinceLook_ += dt;
  // This and the ticket video timer start at 1000, above their intervals, so the first visit and
  // the first video are due at once.
  sincePanel_ += dt;
  sinceTicketVideo_ += dt;
  if (sinceLook_ < lookEverySeconds) return;
  // Reset before the checks, so a look that finds the screen busy costs a full interval.
  sinceLook_ = 0;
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

// If several panels are shown, the first one tested here gets the tap. Most branches return true
// even when the tap misses, and the next look tries again.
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
    // A golden box is finished once begun: the panel waits for the next video rather than closing
    // on a box that needs one more. The panel closes by itself when the box runs out.
    if (VideoReady()) Tap(golden->Find("Window/WatchButton"));
    return true;
  }
  if (engine::GameObject* boosters = Shown("SpentTicketsPanel")) return AnswerBoostersPanel(boosters);
  if (engine::GameObject* tickets = Shown("TicketsPanel")) return AnswerTicketsPanel(tickets);
  if (engine::GameObject* offer = Shown("ExtendBonusPanel")) {
    // The magnet is left to end: no magnet box drops while it runs.
    const auto* extend = extend_.Get();
    const bool magnet = extend && extend->bonusToExtend == Tickets::ExtendBonusForVideo::BonusType::Magnet;
    Tap(offer->Find(VideoReady() && !magnet ? "WatchButton" : "CloseButton"));
    return true;
  }
  // Without a video, or when the tap misses, this returns false so that an unanswered offer
  // doesn't stop the other habits.
  if (engine::GameObject* round = Shown("RoundBoosterOffer"); round && VideoReady())
    return Tap(round->Find("WatchButton"));
  return false;
}

bool BoosterPlayer::AnswerBoxPanel(engine::GameObject* panel) {
  if (engine::GameObject* free = panel->Find("Window/FreePart"); free && free->activeSelf())
    return Tap(free->Find("FreeButton"));
  // With no video allowed the box is destroyed, so its panel doesn't stay open and block the bot.
  const char* button = VideoReady() ? "Window/VideoPart/WatchButton" : "Window/VideoPart/DestroyButton";
  Tap(panel->Find(button));
  return true;
}

bool BoosterPlayer::AnswerTicketsPanel(engine::GameObject* panel) {
  const auto* tickets = tickets_.Get();
  const auto* timer = claimTimer_.Get();
  const auto* video = ticketVideo_.Get();
  // Tap stands last in each condition because it acts: it runs only when the other tests hold, and
  // a miss falls through to the next choice.
  if (timer && !timer->IsActivated() && Tap(panel->Find("Window/ClaimTicketButton"))) return true;
  if (video && video->availableTickets > 0 && VideoReady() && sinceTicketVideo_ >= ticketVideoEverySeconds &&
      Tap(panel->Find("Window/WatchVideoButton"))) {
    // Restarted only after a tap that landed, so a covered button doesn't cost the wait.
    sinceTicketVideo_ = 0;
    return true;
  }
  if (tickets && tickets->GetTicketsCount() > 0 && Tap(panel->Find("Window/UseTicketsButton"))) return true;
  Tap(panel->Find("Window/CloseButton"));
  return true;
}

bool BoosterPlayer::AnswerBoostersPanel(engine::GameObject* panel) {
  const auto* tickets = tickets_.Get();
  const auto* magnet = magnet_.Get();
  const auto* faster = faster_.Get();
  const auto* boosted = Tickets::BoostedProduction::Instance();
  const int held = tickets ? tickets->GetTicketsCount() : 0;
  // The boosters are bought in turn, each once before any comes again; the bot saves up for the
  // next one rather than spending on the cheap ones only. One still running is passed over.
  const char* rows[] = {"MagnetRow", "FasterRow", "BoostedProductionRow", "FastForwardRow", "WeaponBoxRow"};
  // Runs parallel to rows, so both need the same order and kRows entries. The last two rows have
  // no running state and aren't passed over.
  const bool running[] = {magnet && magnet->IsActivated(), faster && faster->IsActivated(),
                          boosted && boosted->IsActivated(), false, false};
  constexpr int kRows = 5;
  for (int i = 0; i < kRows; ++i) {
    // The remainder wraps the turn: after the last row nextBooster_ is 5, and 5 % 5 starts again
    // at row 0.
    const int k = (nextBooster_ + i) % kRows;
    if (running[k]) continue;
    engine::GameObject* buy = panel->Find(std::string("Window/") + rows[k] + "/BuyButton");
    const auto* cost = buy ? buy->Find("CostText") : nullptr;
    const auto* text = cost ? cost->GetComponent<engine::Text>() : nullptr;
    if (text && std::atoi(text->text.c_str()) <= held && Tap(buy)) {
      nextBooster_ = k + 1;
      return true;
    }
    // Ends the search at the first booster that isn't running but can't be bought. With
    // nextBooster_ 1, the faster drop running, 20 tickets held and a cost of 30 in row 2, the
    // panel closes and nextBooster_ stays 1.
    break;
  }
  Tap(panel->Find("Window/CloseButton"));
  return true;
}

// Boxes are left alone while no video is allowed. The list is fetched anew each time, so no
// pointer to a removed box is kept.
bool BoosterPlayer::TapBoxOnBoard() {
  if (!VideoReady()) return false;
  const auto boxes = Scene().FindObjectsOfType<GameEvents::GameEventObject>();
  // A golden box with one video watched comes first: it needs only the second.
  const auto* golden = GameEvents::WeaponBox::Golden::GoldenBoxManager::Instance();
  if (golden && golden->watchedVideosCounter > 0)
    for (GameEvents::GameEventObject* box : boxes)
      if (!box->IsRemoving() && box->IsGolden() && Tap(box->gameObject())) return true;
  for (GameEvents::GameEventObject* box : boxes)
    if (!box->IsRemoving() && Tap(box->gameObject())) return true;
  return false;
}

bool BoosterPlayer::VisitTicketsPanel() {
  if (sincePanel_ < ticketsPanelEvery) return false;
  auto* tickets = tickets_.Get();
  if (!tickets || !tickets->ticketsButton) return false;
  if (Tap(tickets->ticketsButton.get())) {
    // A missed tap leaves the timer running, so the visit is tried again at the next look.
    sincePanel_ = 0;
    return true;
  }
  return false;
}
