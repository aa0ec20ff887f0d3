#pragma once
// Holding a buy button repeats the purchase: after holdTime, one every clickTime, at most one a
// frame. Lifting the finger buys once more, wherever it is lifted, so a short tap buys once.
#include <vector>

#include "engine/component.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui.h"

class ClickOnHoldHelper;
class UpgradeUIItem;

class ClickOnHold : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  float holdTime = 0.5f;
  float clickTime = 0.095f;
  float timer = 0;
  bool pointerDown = false;
  bool holdTimePassed = false;
  engine::Ref<UpgradeUIItem> upgrade;
  engine::Ref<engine::Image> button;
  bool updateNotificationIcon = false;
  engine::Ref<ClickOnHoldHelper> clickOnHoldHelper;

  void Update() override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void Release();
  void Click();
  void UpgradeVideoWatched();
  void DisplayGreenDarkSprite();

 private:
  void DisplayGrayPressedSprite();
};

// One per panel: ends every hold once no finger is down, should a release miss its button.
class ClickOnHoldHelper : public engine::Behaviour {
 public:
  std::vector<engine::Ref<ClickOnHold>> clickOnHoldObjectsList;
  bool upgradeButtonWasPressed = false;

  void Update() override;
  void OnHoldDownUpgradeButton() { upgradeButtonWasPressed = true; }
};
