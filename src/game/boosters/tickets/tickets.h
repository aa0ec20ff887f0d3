#pragma once
// The ticket count, its three counters, its badge and the rule that shows the tickets button.
#include <cstdint>

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/ui.h"

namespace Tickets {

class Timer;
class ClaimTicketsEffect;

class Tickets : public engine::Behaviour {
 public:
  static constexpr const char* kCountKey = "TicketsCount";
  static constexpr int32_t kFreeClaim = 5;
  // Tiers past this show the tickets button.
  static constexpr int32_t kButtonFromTier = 3;

  int32_t ticketsCount = 0;
  engine::Ref<engine::Text> ticketsCountText1, ticketsCountText2, ticketsCountText3;
  engine::Ref<engine::GameObject> notificationIcon;
  engine::Ref<engine::GameObject> ticketsButton, eventsUI;
  engine::Ref<engine::Text> ClaimTicketsText;
  engine::Ref<engine::GameObject> exclamation;
  engine::Ref<engine::Animator> claimButtonAnimator;
  engine::Ref<engine::GameObject> claimTicketIcon;

  void Start() override;

  void AddTickets(int count);
  // Spends `value` tickets when the balance covers it; a refused spend changes nothing and says so.
  bool DecreaseTicketsCount(int value);
  int32_t GetTicketsCount() const { return ticketsCount; }
  engine::Text* GetTicketsCountTopText() const { return ticketsCountText1.get(); }
  void OnClaimTicket();
  void OnTimerEnded();
  void OnMinionDiscovered() { DisplayTicketsButtonIfAvailable(); }
  void DisplayTicketsButtonIfAvailable();
  void OnSpentTicketPanelOpen();

  // Writes `shown` into the three counters.
  void DisplayCount(int32_t shown);

 private:
  // A count kept by an earlier run; a value that is not a count is logged and read as 0.
  void RestoreCount();
  void StoreCount() const;
  void RefreshBadge();
};

}  // namespace Tickets
