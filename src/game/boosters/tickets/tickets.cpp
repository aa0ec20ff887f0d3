/*
 * Owns the ticket balance and keeps the store, the counters and the badge in step with it.
 * AddTickets and DecreaseTicketsCount change ticketsCount, then redraw and store it; Start loads
 * it back. A free claim does not touch the balance directly: OnClaimTicket hands the amount to
 * ClaimTicketsEffect, which calls AddTickets after the player confirms.
 */
#include "game/boosters/tickets/tickets.h"

#include <limits>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/store/prefs.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/save/stored_value.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/statistics.h"
#include "game/board/state/utilities.h"
#include "game/boosters/tickets/claim_tickets_effect.h"
#include "game/boosters/tickets/tickets_timer.h"
#include "game/services/analytics_manager.h"
#include "game/ui/amount_text.h"

namespace Tickets {

void Tickets::Start() {
  RestoreCount();
  DisplayCount(ticketsCount);
  RefreshBadge();
  DisplayTicketsButtonIfAvailable();
}

void Tickets::RestoreCount() {
  if (!engine::Prefs::HasKey(kCountKey)) return;
  ticketsCount = ReadStoredCount(kCountKey);
}

void Tickets::StoreCount() const { engine::Prefs::SetInt(kCountKey, ticketsCount); }

// Takes the number to show instead of reading ticketsCount, so ClaimTicketsEffect can run
// intermediate values through the counters without changing the balance.
void Tickets::DisplayCount(int32_t shown) {
  for (const auto* counter : {&ticketsCountText1, &ticketsCountText2, &ticketsCountText3})
    ui::ShowAmounts(counter->get(), [shown] { return Utilities::NiceCurrencyFormat(shown, 2); });
}

void Tickets::RefreshBadge() { engine::Show(notificationIcon, ticketsCount > 0); }

void Tickets::AddTickets(int count) {
  if (count <= 0) return;
  // The 64-bit sum cannot overflow, so a balance near the int32_t limit stops at that limit
  // instead of turning negative.
  const int64_t sum = static_cast<int64_t>(ticketsCount) + count;
  ticketsCount = static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
  if (auto* statistics = Statistics::Instance()) statistics->OnTicketsEarned(count);
  DisplayCount(ticketsCount);
  DisplayTicketsButtonIfAvailable();
  RefreshBadge();
  StoreCount();
}

bool Tickets::DecreaseTicketsCount(int value) {
  // A negative value is refused too, as subtracting it would add tickets. With 3 held, a price of
  // 3 passes and leaves 0, while 4 is refused.
  const bool covered = value >= 0 && ticketsCount >= value;
  if (covered) {
    ticketsCount -= value;
    if (auto* statistics = Statistics::Instance()) statistics->OnTicketsSpent(value);
  } else {
    engine::Log::Info("Tickets: " + std::to_string(value) + " asked, " + std::to_string(ticketsCount) +
                      " held; nothing spent");
  }
  StoreCount();
  DisplayCount(ticketsCount);
  RefreshBadge();
  return covered;
}

void Tickets::OnClaimTicket() {
  // Must be tested before StoreCount below, which creates the key.
  if (!engine::Prefs::HasKey(kCountKey))
    if (auto* timer = GetComponent<Timer>()) timer->StartTimer();
  if (auto* analytics = AnalyticsManager::Instance()) analytics->SendEvent(AnalyticsEvent::Tickets_Claim5ForFree);
  if (auto* effect = GetComponent<ClaimTicketsEffect>()) effect->Activate(kFreeClaim);
  DisplayCount(ticketsCount);
  if (ClaimTicketsText) ClaimTicketsText->text = "";
  StoreCount();
  engine::Show(exclamation, false);
  if (claimButtonAnimator) claimButtonAnimator->SetTrigger("StopRotate");
  engine::Show(claimTicketIcon, false);
  SoundManager::Play(Sounds::ButtonClick);
}

void Tickets::OnTimerEnded() {
  RefreshBadge();
  if (ClaimTicketsText) ClaimTicketsText->text = "+5";
}

void Tickets::DisplayTicketsButtonIfAvailable() {
  const MinionsManager* mm = MinionsManager::Instance();
  // kButtonFromTier is 3, so tier 4 is the first to pass. A stored kHighestReachedKey also passes,
  // whatever its value, and nothing here hides the button again.
  const bool reached = mm && mm->LastUnlockedMinion > kButtonFromTier;
  if (!reached && !engine::Prefs::HasKey(MinionsManager::kHighestReachedKey)) return;
  engine::Show(eventsUI, true);
  engine::Show(ticketsButton, true);
}

void Tickets::OnSpentTicketPanelOpen() {
  if (auto* analytics = AnalyticsManager::Instance())
    analytics->SendEvent(AnalyticsEvent::Tickets_SpentNowButtonPressed);
}

}  // namespace Tickets
