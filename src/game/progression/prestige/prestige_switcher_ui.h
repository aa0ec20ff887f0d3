#pragma once
// The three tabs of the prestige panel: gun parts, tanks and the one still to come.
#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ui/ui.h"

namespace Prestige {

class PrestigeSwitcherUI : public engine::Behaviour {
 public:
  std::string gunsActiveSpr = "button_orange", gunsUnactiveSpr = "button_gray";
  std::string starActiveSpr = "button_orange", starUnactiveSpr = "button_gray";
  std::string comingSoonActiveSpr = "button_orange", comingSoonUnactiveSpr = "button_gray";
  engine::Ref<engine::Image> gunsImg, starsImg, comingSoonImg;
  engine::Ref<engine::GameObject> gunsView, starsView, comingSoonView;
  int32_t state = 0;

  void OnClick_Switch(int s);
};

}  // namespace Prestige
