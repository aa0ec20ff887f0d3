/*
 * Holds what timed boosters share: payment, adding or starting time, the countdown labels, the
 * extension offer and saving the remainder. Subclasses supply StartEffect and EndEffect. CountDown
 * never ends the effect itself, so the code driving it must test timer and call EndEffect.
 */
#include "game/boosters/ticket_boosters/timed_ticket_booster.h"

#include <string>

#include "engine/store/prefs.h"
#include "game/board/save/stored_value.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/utilities.h"
#include "game/boosters/ticket_boosters/booster_kit.h"
#include "game/boosters/tickets/tickets.h"

namespace Tickets {

void TimedTicketBooster::SetTicketsCost(int32_t cost) {
  ticketsCost_ = cost;
  BoosterKit::WritePrice(costText, cost);
}

void TimedTicketBooster::Start() {
  BoosterKit::WritePrice(costText, ticketsCost_);
  const float saved = ReadStoredSeconds(storedKey_, BoosterKit::LongestRemaining(duration));
  // SaveTimer stores 0 when nothing runs, so a finished booster is not revived.
  if (saved > 0) StartEffect(saved);
}

void TimedTicketBooster::OnClick_Activate() {
  auto* tickets = GetComponent<Tickets>();
  if (!tickets) return;
  if (tickets->GetTicketsCount() < ticketsCost_) {
    BoosterKit::SayNotEnoughTickets(*this);
    return;
  }
  if (!tickets->DecreaseTicketsCount(ticketsCost_)) return;
  AddTimeOrStart(duration, duration);
  SoundManager::Play(Sounds::GotGift);
  BoosterKit::Report(used_);
}

void TimedTicketBooster::ExtendBonus() { AddTimeOrStart(kExtension, kExtension); }

void TimedTicketBooster::AddTimeOrStart(float extra, float fresh) {
  // With 40 s left, an extra of 300 gives 340; an idle booster starts at fresh instead.
  if (isActivated)
    timer += extra;
  else
    StartEffect(fresh);
}

void TimedTicketBooster::CountDown() {
  timer -= BoosterKit::CountdownStep();
  const std::string left = Utilities::FloatToTime(timer, "#00:00");
  if (timerText) timerText->text = "ACTIVE! " + left;
  if (eventTimer) eventTimer->text = left;
}

void TimedTicketBooster::OfferExtension() {
  ExtendBonusForVideo* offer = extendBonusForVideo.get();
  // With the default limit of 30, a timer of 30.5 returns here, while 29.7 shows the offer with 29
  // seconds.
  if (!offer || !offer->FeatureEnabled || timer > static_cast<float>(offer->SecondsLeftToDisplayOffer)) return;
  offer->ShowPanel(bonus_);
  offer->DisplaySecondsLeft(static_cast<int>(timer), bonus_);
}

void TimedTicketBooster::SaveTimer() { engine::Prefs::SetFloat(storedKey_, isActivated ? timer : 0); }

void TimedTicketBooster::OnApplicationPause(bool paused) {
  if (paused) SaveTimer();
}

void TimedTicketBooster::OnApplicationQuit() { SaveTimer(); }

}  // namespace Tickets
