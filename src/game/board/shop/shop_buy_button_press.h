#pragma once
// Holding a buy button keeps the shop list from scrolling under the finger.
#include "engine/component.h"
#include "engine/ui/event_system.h"

class ShopBuyButtonPress : public engine::Behaviour,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler {
 public:
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
};
