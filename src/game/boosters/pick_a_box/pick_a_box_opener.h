#pragma once
// The button that offers the pick-a-box game: once the tutorial is done and tier index 4 is
// reached, a round is offered every 10 minutes of play; the button counts down in between.
#include <cstdint>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/ui.h"

namespace PickABoxMinigame {

class PickABoxOpener : public engine::Behaviour {
 public:
  static constexpr float kCooldownSeconds = 600;
  static constexpr int32_t kFromTier = 4;

  engine::Ref<engine::GameObject> button, panel, game;
  engine::Ref<engine::Text> caption;
  float cooldown = 0;

  void Update() override;
  void OnClick_Open();
  bool Ready() const { return cooldown <= 0; }
};

}  // namespace PickABoxMinigame
