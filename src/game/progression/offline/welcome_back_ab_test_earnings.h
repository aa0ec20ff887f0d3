#pragma once
// The multiplier of the welcome-back video and the hooks of its test group; the test runs no variant.
#include <cstdint>

#include "engine/component.h"

class WelcomeBackABTestEarnings : public engine::Behaviour {
 public:
  bool abTestEnable = true;
  int32_t currentMultiplier = 3;
  bool canGetCoins = true;

  int32_t GetCoinsMultiplier() const { return 3; }
  void OnShowPanel() {}
  void OnVideoWatched() {}
  void AllowCanGetCoins(bool allowed) { canGetCoins = allowed; }
};
