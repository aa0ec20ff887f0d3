#pragma once
// The developer bot's long-game habits once the tutorial is over: it collects the welcome-back
// panel, keeps double production running with videos, destroys its weapons once a prestige pays
// kPrestigeAtGunParts gun parts, builds every tank it can pay for and closes the result screen.
// All through the event system, as a finger would.
#include <cstdint>

#include "engine/component.h"

class LongGamePlayer : public engine::Behaviour {
 public:
  static constexpr int kPointerId = 7;
  // Tier index 16 is the first to pay this much, so a prestige waits until the board is well grown.
  static constexpr int32_t kPrestigeAtGunParts = 50;

  float lookEverySeconds = 1;        // real time
  float collectAfterSeconds = 2.5f;  // time left for the video bot to take the x3 offer

  void Update() override;

 private:
  bool CollectWelcomeBack(float looked);
  bool CloseResultScreen();
  bool KeepDoubleProduction();
  bool TakePrestige();
  bool BuildTank();

  float sinceLook_ = 0;
  float welcomeShown_ = 0;
};
