#pragma once
// The developer bot's long-game habits once the tutorial is over: it collects the welcome-back
// panel, keeps double production running with videos, destroys its weapons once a prestige raises
// production by half, builds a tank when that raises production more than a destroy would, and
// closes the result screen. All through the event system, as a finger would.

#include "engine/component.h"

namespace Prestige {
class GoldPrestige;
}

class LongGamePlayer : public engine::Behaviour {
 public:
  static constexpr int kPointerId = 7;

  float lookEverySeconds = 1;        // real time
  float collectAfterSeconds = 2.5f;  // time left for the video bot to take the x3 offer

  void Update() override;

 private:
  bool CollectWelcomeBack(float looked);
  bool CloseResultScreen();
  bool KeepDoubleProduction();
  void PlayPrestige();
  // True once the prestige panel is up; otherwise taps its button when nothing else is open.
  bool OpenPrestigePanel(Prestige::GoldPrestige& gold);
  void Destroy(Prestige::GoldPrestige& gold);
  void BuildTank(Prestige::GoldPrestige& gold);

  float sinceLook_ = 0;
  float welcomeShown_ = 0;
};
