#pragma once
// The one look of every settings switch: a track that is green with "On" or grey with "Off".
#include <functional>

#include "engine/component.h"
#include "engine/ui/ui.h"

class SettingsSwitch : public engine::Behaviour {
 public:
  static constexpr const char* kOnSprite = "switch_on";
  static constexpr const char* kOffSprite = "switch_off";

  engine::Ref<engine::Image> track;
  engine::Ref<engine::Text> stateText;
  std::function<bool()> isOn;

  void Start() override { Show(); }
  void Update() override { Show(); }

 private:
  void Show();
};
