/*
 * Runs the production booster bought with a ticket: a purchase pays, Run sets the timer and
 * announces the effect, Update counts down and EndEffect switches it off. ProductionFactor exposes
 * the result, and SaveTimer and Start carry the remaining time across sessions.
 */
#include "game/boosters/ticket_boosters/boosted_production.h"

#include <cmath>

#include "engine/store/prefs.h"
#include "engine/time.h"
#include "game/board/save/stored_value.h"
#include "game/board/sound/sound_manager.h"
#include "game/boosters/ticket_boosters/booster_kit.h"
#include "game/boosters/ticket_boosters/buy_buttons.h"
#include "game/boosters/tickets/ticket_activated.h"
#include "game/boosters/tickets/tickets.h"

namespace Tickets {

double BoostedProduction::ProductionFactor() {
  const BoostedProduction* boost = Instance();
  return boost && boost->isActivated ? kFactor : 1;
}

void BoostedProduction::Start() {
  // The upper limit is 100 purchases' worth, 30000 s at the default duration.
  const float saved = ReadStoredSeconds(kStoredKey, BoosterKit::LongestRemaining(duration));
  if (saved > 0) Run(saved);
}

void BoostedProduction::OnClick_Activate() {
  auto* tickets = GetComponent<Tickets>();
  if (!tickets) return;
  if (tickets->GetTicketsCount() < kTicketsCost) {
    BoosterKit::SayNotEnoughTickets(*this);
    return;
  }
  // Tickets are taken before the effect starts, and a failed withdrawal ends the purchase.
  if (!tickets->DecreaseTicketsCount(kTicketsCost)) return;
  // A purchase while it runs adds its time.
  Run(isActivated ? timer + duration : duration);
  SoundManager::Play(Sounds::GotGift);
}

void BoostedProduction::Run(float seconds) {
  isActivated = true;
  timer = seconds;
  if (ticketActivated) ticketActivated->ActivateTicket(kCaption, timer, icon);
}

void BoostedProduction::Update() {
  if (!isActivated) return;
  timer -= engine::Time::deltaTime();
  if (timer <= 0) EndEffect();
}

void BoostedProduction::EndEffect() {
  isActivated = false;
  timer = 0;
}

// Storing 0 when inactive keeps an expired boost from coming back at the next start.
void BoostedProduction::SaveTimer() { engine::Prefs::SetFloat(kStoredKey, isActivated ? timer : 0); }

void BoostedProduction::OnApplicationPause(bool paused) {
  if (paused) SaveTimer();
}

void BoostedProduction::OnApplicationQuit() { SaveTimer(); }

}  // namespace Tickets
