#pragma once
// Tells the player that no video is ready while a panel with a video button is open. It sits on
// that panel: opening the panel raises anyPanelActive.
#include "engine/component.h"
#include "engine/game_object.h"

namespace Features {

class VideoNotAvailableBadge : public engine::Behaviour {
 public:
  static constexpr double kSettleSeconds = 5;  // after the scene loads, before the badge may show

  engine::Ref<engine::GameObject> badge;
  bool anyPanelActive = false;

  void OnEnable() override { anyPanelActive = true; }
  void Update() override;

  void OnClick_AnyVideoButton() {}
  void CloseAnyPanelWithVideoButton() { anyPanelActive = false; }
  void HideBadge();
};

}  // namespace Features
