#pragma once
// The panel that asks for a store rating. Rate opens the game's store page; Never and Rate both
// end the asking for good ("RatePressed").
#include <string>

#include "engine/component.h"
#include "engine/singleton_behaviour.h"

class RateMe : public engine::SingletonBehaviour<RateMe> {
 public:
  static constexpr const char* kRatePressedKey = "RatePressed";
  static constexpr float kCloseButtonDelay = 1;

  engine::Ref<engine::GameObject> Panel;
  engine::Ref<engine::GameObject> CloseButton;
  bool rateButtonPressed = false;
  std::string storePage;  // the game's own store page, from the settings

  void Awake() override;
  void Start() override;

  bool IsRateButtonPressedBefore() const { return rateButtonPressed; }
  void DisplayPanel();
  void OnClick_Rate();
  void OnClick_Never();
  void OnClick_Close();

 private:
  void StoreAnswer();
};
