#pragma once
// The small display of a running ticket booster: its caption, icon and remaining time, in place of
// its use button until the time runs out.
#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/ui.h"

namespace Tickets {

class TicketActivated : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> nameText, timerText;
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::GameObject> useTicketButton;
  engine::Ref<engine::GameObject> activeTicketObject;
  bool isActivated = false;
  float timer = 0;

  void Update() override;

  void ActivateTicket(std::string name, float seconds, std::string icon);
};

}  // namespace Tickets
