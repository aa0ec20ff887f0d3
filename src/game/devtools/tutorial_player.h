#pragma once
// The developer bot's part in the tutorial: it does what the messages ask as a new player would,
// through the event system. The merges themselves are the autoplay bot's.
#include "engine/component.h"
#include "engine/game_object.h"
#include "game/devtools/scene_lookup.h"

class TutorialPlayer : public engine::Behaviour {
 public:
  static constexpr int kPointerId = 8;
  float lookEverySeconds = 1;  // real time

  void Update() override;

 private:
  bool TapNext();
  bool FollowShopSteps();

  float sinceLook_ = 0;
  NamedLookup shopButton_{"ShopButton"};
};
