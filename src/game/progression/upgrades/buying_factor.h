#pragma once
// The panel's x1 / Max switch: one level per purchase, or as many as the player can pay for.
#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/ui/ui.h"

enum class BuyFactor : int32_t { x1 = 0, Max = 1 };

class BuyingFactor : public engine::Behaviour {
 public:
  BuyFactor buyFactor = BuyFactor::x1;
  engine::Ref<engine::Image> x1Image, maxImage;
  std::string x1NormalSpr = "button_gray", x1PressedSpr = "button_orange";
  std::string maxNormalSpr = "button_gray", maxPressedSpr = "button_orange";

  void Start() override { UpdateUI(); }
  void SetBuyFactor(BuyFactor bf) { buyFactor = bf; }
  BuyFactor GetBuyFactor() const { return buyFactor; }
  void OnClick_Switch(int i);
  void UpdateUI();
};
