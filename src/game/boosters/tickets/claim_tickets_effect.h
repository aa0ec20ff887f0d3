#pragma once
// The panel every ticket grant passes through: it shows "+n", and the tickets are counted up into
// the top counter once the player presses its button. Grants waiting for that press are stored.
#include <cstdint>

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/coroutine.h"
#include "engine/object.h"
#include "engine/ui/ui.h"

namespace Tickets {

class ClaimTicketsEffect : public engine::Behaviour {
 public:
  static constexpr const char* kPendingKey = "TicketsToAdd";
  static constexpr float kConfirmSeconds = 0.5f;
  static constexpr float kCountUpSeconds = 1;

  engine::Ref<engine::GameObject> watchedPanelResult;
  engine::Ref<engine::Animator> iconAnimator, ticketsCountAnimator;
  engine::Ref<engine::Text> ticketsCountText;
  bool canReceiveTickets = true;
  int32_t ticketsToAdd = 0;

  void Start() override;

  void Activate(int ticketsCount);
  void OnClick_Nice();
  void AddTickets(int count);
  void HideWatchedPanel();

  // Granted, not yet in the count: waiting for the button or counting up.
  int32_t pendingTickets() const { return ticketsToAdd + countingUp_; }

 private:
  engine::Routine CountUp(int count);
  void StorePending() const;

  int32_t countingUp_ = 0;
};

}  // namespace Tickets
