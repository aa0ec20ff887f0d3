/*
 * Holds granted tickets back from the balance until the player confirms them. Activate gathers
 * grants in ticketsToAdd; OnClick_Nice moves them to countingUp_ and starts CountUp, which
 * animates the counter and ends in AddTickets, where Tickets gets the real amount. The sum of both
 * fields is kept under kPendingKey, so Start can offer unconfirmed tickets again after a restart.
 */
#include "game/boosters/tickets/claim_tickets_effect.h"

#include <algorithm>
#include <limits>

#include "engine/game_object.h"
#include "engine/store/prefs.h"
#include "engine/time.h"
#include "game/board/save/stored_value.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/utilities.h"
#include "game/boosters/tickets/tickets.h"

namespace Tickets {

void ClaimTicketsEffect::Start() {
  // Tickets granted in an earlier run and never confirmed wait in the panel again.
  const int32_t pending = ReadStoredCount(kPendingKey);
  if (pending > 0) {
    engine::Prefs::SetInt(kPendingKey, 0);
    Activate(pending);
  }
}

void ClaimTicketsEffect::Activate(int count) {
  if (count <= 0) return;
  if (watchedPanelResult) watchedPanelResult->SetActive(true);
  if (iconAnimator) iconAnimator->SetTrigger("Appear");
  if (ticketsCountAnimator) ticketsCountAnimator->SetTrigger("Appear");
  // A second grant before the button joins the first.
  ticketsToAdd = static_cast<int32_t>(
      std::min<int64_t>(static_cast<int64_t>(ticketsToAdd) + count, std::numeric_limits<int32_t>::max()));
  if (ticketsCountText) ticketsCountText->text = "+" + std::to_string(ticketsToAdd);
  StorePending();
}

void ClaimTicketsEffect::OnClick_Nice() {
  if (!canReceiveTickets) return;
  canReceiveTickets = false;
  SoundManager::Play(Sounds::GotGift);
  if (iconAnimator) iconAnimator->SetTrigger("MoveToTop");
  Invoke("HideWatchedPanel", kConfirmSeconds, [this] { HideWatchedPanel(); });
  // The amount only moves from ticketsToAdd to countingUp_, so pendingTickets() and the stored
  // figure stay the same and nothing is stored here.
  const int32_t n = ticketsToAdd;
  ticketsToAdd = 0;
  countingUp_ += n;
  StartCoroutine(CountUp(n));
}

engine::Routine ClaimTicketsEffect::CountUp(int count) {
  co_await engine::Wait(kConfirmSeconds);
  auto* tickets = GetComponent<Tickets>();
  if (tickets && count > 0) {
    const int32_t from = tickets->GetTicketsCount();
    for (float t = 0; t < kCountUpSeconds; t += engine::Time::unscaledDeltaTime()) {
      // With 10 held and 5 granted, t = 0.5 shows 10 + 2 = 12; AddTickets shows the exact total at
      // the end.
      tickets->DisplayCount(from + static_cast<int32_t>(count * (t / kCountUpSeconds)));
      co_await engine::NextFrame();
    }
  }
  AddTickets(count);
}

void ClaimTicketsEffect::AddTickets(int count) {
  countingUp_ = std::max(0, countingUp_ - count);
  if (auto* tickets = GetComponent<Tickets>()) tickets->AddTickets(count);
  StorePending();
}

void ClaimTicketsEffect::HideWatchedPanel() {
  // A grant that arrived since the press keeps the panel open for its own confirmation.
  if (watchedPanelResult && ticketsToAdd == 0) watchedPanelResult->SetActive(false);
  canReceiveTickets = true;
}

void ClaimTicketsEffect::StorePending() const { engine::Prefs::SetInt(kPendingKey, pendingTickets()); }

}  // namespace Tickets
