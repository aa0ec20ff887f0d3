/*
 * Runs the wait between free ticket claims against the wall clock. Init restores the stored end,
 * Update shows the time left and reopens the claim when it passes, and OnClick_Claim has Tickets
 * grant the claim and then starts the next wait. When a wait ends, Tickets on the same object is
 * told through OnTimerEnded.
 */
#include "game/boosters/tickets/tickets_timer.h"

#include "engine/game_object.h"
#include "engine/store/prefs.h"
#include "game/board/save/stored_moment.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/utilities.h"
#include "game/boosters/tickets/tickets.h"

namespace Tickets {

void Timer::Start() {
  Invoke("Init", kInitDelay, [this] { Init(); });
}

void Timer::Init() {
  const auto end = ReadStoredWaitEnd(kStoredKey, engine::TimeSpan::FromHours(kWaitHours));
  if (!end) {
    // Never claimed, or the moment is unreadable: the claim is open.
    if (engine::Prefs::HasKey(kStoredKey))
      ActivateClaimButton();
    else
      ShowExclamation();
    return;
  }
  timeToGiveTicket = *end;
  // An end that passed while the game was closed opens the claim at once.
  if (timeToGiveTicket - engine::Clock::Current().Now() > engine::TimeSpan{}) {
    isActivated = true;
    SetButtonSprite(claimTicketGraySpr);
  } else {
    ActivateClaimButton();
  }
}

void Timer::Update() {
  if (!isActivated) return;
  const engine::TimeSpan left = timeToGiveTicket - engine::Clock::Current().Now();
  if (timerText) timerText->text = Utilities::NiceReadableHoursMinutesSeconds(left);
  if (left < engine::TimeSpan{}) ActivateClaimButton();
}

void Timer::ActivateClaimButton() {
  // With the flag cleared, Update returns early on the next frames, so it reopens the claim once
  // per wait.
  isActivated = false;
  if (auto* tickets = GetComponent<Tickets>()) tickets->OnTimerEnded();
  SetButtonSprite(claimTicketColorfulSpr);
  if (nextTicketIn) nextTicketIn->text = "";
  if (timerText) timerText->text = "";
  ShowExclamation();
}

void Timer::OnClick_Claim() {
  // During a wait the button does nothing, so a second press cannot claim twice.
  if (isActivated) return;
  if (auto* tickets = GetComponent<Tickets>()) tickets->OnClaimTicket();
  // OnClaimTicket may already have started the timer for this claim; the second call only sets the
  // end afresh to 12 hours from now.
  StartTimer();
  SetButtonSprite(claimTicketGraySpr);
  SoundManager::Play(Sounds::ButtonClick);
  if (exclamation) exclamation->SetActive(false);
  isActivated = true;
}

void Timer::StartTimer() {
  timeToGiveTicket = StoreWaitEnd(kStoredKey, engine::TimeSpan::FromHours(kWaitHours));
  isActivated = true;
}

void Timer::ShowExclamation() {
  if (!exclamation) return;
  exclamation->SetActive(true);
  if (auto* text = exclamation->GetComponentInChildren<engine::Text>()) text->text = "+5";
}

void Timer::SetButtonSprite(const std::string& sprite) {
  if (claimTicketButton) claimTicketButton->sprite = sprite;
}

}  // namespace Tickets
