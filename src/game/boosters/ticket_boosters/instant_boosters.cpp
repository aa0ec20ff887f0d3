/*
 * Sells two effects that are used up on the spot. Both purchase handlers call Pay first, which
 * checks the balance, takes the tickets and plays the sound; the effect and its analytics report
 * follow only when it returns true.
 */
#include "game/boosters/ticket_boosters/instant_boosters.h"

#include "engine/game_object.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/game_manager.h"
#include "game/board/state/utilities.h"
#include "game/boosters/ticket_boosters/booster_kit.h"
#include "game/boosters/ticket_boosters/buy_buttons.h"
#include "game/boosters/tickets/tickets.h"
#include "game/boosters/weapon_boxes/weapon_box_manager.h"

namespace Tickets {

void TicketPurchase::SetTicketsCost(int32_t cost) {
  ticketsCost_ = cost;
  BoosterKit::WritePrice(costText, cost);
}

void TicketPurchase::Start() { BoosterKit::WritePrice(costText, ticketsCost_); }

void TicketPurchase::OnSpentTicketsPanelOpen() {
  if (auto* buttons = GetComponent<BuyButtons>()) buttons->Refresh();
}

bool TicketPurchase::Pay() {
  auto* tickets = GetComponent<Tickets>();
  if (!tickets) return false;
  // Only a short balance brings up the message here; a missing Tickets component or a refused
  // deduction just returns false.
  if (tickets->GetTicketsCount() < ticketsCost_) {
    BoosterKit::SayNotEnoughTickets(*this);
    return false;
  }
  if (!tickets->DecreaseTicketsCount(ticketsCost_)) return false;
  SoundManager::Play(Sounds::GotGift);
  return true;
}

void FastForwardTime::OnClick_Activate() {
  if (!Pay()) return;
  // If BoardProduction returns 10, the amount is 10 * 22200 = 222000, and the same figure is shown
  // and added.
  const double amount = BoosterKit::BoardProduction() * kProductionTicks;
  if (resultPanel) resultPanel->SetActive(true);
  if (resultAmountText) resultAmountText->text = Utilities::NiceCurrencyFormat(amount, 2);
  if (auto* gm = GameManager::Instance()) gm->AddCoins(amount);
  BoosterKit::Report(AnalyticsEvent::Tickets_Used_FastForwardTime);
}

void FastForwardTime::OnClick_CloseResult() {
  if (resultPanel) resultPanel->SetActive(false);
}

void DropWeaponBox::OnClick_Activate() {
  if (!Pay()) return;
  BoosterKit::Report(AnalyticsEvent::Tickets_Used_WeaponsBox);
  // Reached only after payment, so a refused tap leaves the panel open with its message visible.
  if (spentTicketsPanel) spentTicketsPanel->SetActive(false);
  if (weaponBoxManager) weaponBoxManager->ShowEffect();
}

}  // namespace Tickets
