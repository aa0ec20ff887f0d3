#pragma once
// The settings' row of notations: the button of the one in use is green, the others grey.
#include <array>

#include "engine/component.h"
#include "engine/ui/ui.h"
#include "game/board/state/number_notation.h"

class NotationChoice : public engine::Behaviour {
 public:
  static constexpr const char* kChosenSprite = "button_green";
  static constexpr const char* kOtherSprite = "button_gray";

  std::array<engine::Ref<engine::Image>, NumberNotation::kCount> buttons;

  void Start() override { Show(); }
  void Update() override { Show(); }

 private:
  void Show();
};
