/*
 * Swaps a use button for a running display and counts it down with frame time. ActivateTicket
 * fills the display and sets the timer; a second call replaces the time left instead of adding to
 * it. Update swaps the button back at the end.
 */
#include "game/boosters/tickets/ticket_activated.h"

#include "engine/game_object.h"
#include "engine/time.h"
#include "game/board/state/utilities.h"

namespace Tickets {

void TicketActivated::ActivateTicket(std::string name, float seconds, std::string icon) {
  if (useTicketButton) useTicketButton->SetActive(false);
  if (activeTicketObject) activeTicketObject->SetActive(true);
  if (nameText) nameText->text = std::move(name);
  if (iconImage) iconImage->sprite = std::move(icon);
  timer = seconds;
  isActivated = true;
  if (timerText) timerText->text = Utilities::FloatToTime(timer, "#00:00");
}

void TicketActivated::Update() {
  if (!isActivated) return;
  // The frame that takes the timer to zero or below still returns here, so the swap back happens
  // on the next Update.
  if (timer > 0) {
    timer -= engine::Time::deltaTime();
    if (timerText) timerText->text = Utilities::FloatToTime(timer, "#00:00");
    return;
  }
  isActivated = false;
  if (activeTicketObject) activeTicketObject->SetActive(false);
  if (useTicketButton) useTicketButton->SetActive(true);
}

}  // namespace Tickets
