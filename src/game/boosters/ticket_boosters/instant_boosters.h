#pragma once
// The two boosters a purchase uses up at once: fast forward pays a long stretch of the board's
// production, the weapon box starts a weapon delivery.
#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/ui.h"

namespace GameEvents::WeaponBox {
class WeaponBoxManager;
}

namespace Tickets {

// A booster bought from the panel at a price in tickets.
class TicketPurchase : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> costText;

  int32_t TicketsCost() const { return ticketsCost_; }
  void SetTicketsCost(int32_t cost);

  void Start() override;
  void OnSpentTicketsPanelOpen();

 protected:
  explicit TicketPurchase(int32_t cost) : ticketsCost_(cost) {}
  // Spends the price; false (nothing spent, and the player told) when the tickets do not cover it.
  bool Pay();

 private:
  int32_t ticketsCost_;
};

class FastForwardTime : public TicketPurchase {
 public:
  // Seconds of production paid at once, in production ticks.
  static constexpr double kProductionTicks = 22200;

  engine::Ref<engine::GameObject> resultPanel;
  engine::Ref<engine::Text> resultAmountText;

  FastForwardTime() : TicketPurchase(5) {}
  void OnClick_Activate();
  void OnClick_CloseResult();
};

class DropWeaponBox : public TicketPurchase {
 public:
  engine::Ref<engine::GameObject> spentTicketsPanel;
  engine::Ref<GameEvents::WeaponBox::WeaponBoxManager> weaponBoxManager;

  DropWeaponBox() : TicketPurchase(2) {}
  void OnClick_Activate();
};

}  // namespace Tickets
