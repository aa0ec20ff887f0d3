#pragma once
// The buy buttons of the ticket boosters panel: each looks affordable exactly while the tickets cover
// its price, whatever changed the count, and a tap that the tickets do not cover says so.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/ui.h"

namespace Tickets {

class BuyButtons : public engine::Behaviour {
 public:
  static constexpr const char* kNotEnoughText = "NOT ENOUGH TICKETS!";
  static constexpr float kMessageSeconds = 2;

  std::string colorfulSprite = "button_green";
  std::string graySprite = "button_gray";
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::GameObject> notEnoughMessage;

  void Add(engine::Image* button, std::function<int32_t()> price);
  void Update() override;
  // Sets every button's look from the tickets held now.
  void Refresh();
  void SayNotEnoughTickets();

 private:
  struct Entry {
    engine::Ref<engine::Image> button;
    std::function<int32_t()> price;
  };
  std::vector<Entry> entries_;
};

}  // namespace Tickets
