#pragma once
// The two-hour wall-clock wait between two free-coins claims; its end is stored, so it runs on while
// the game is closed.
#include "engine/component.h"
#include "engine/date_time.h"
#include "engine/object.h"
#include "engine/ui/ui.h"

namespace Features::FreeCoinsWithTimer {

class FreeCoinsWithTimer;

class Timer : public engine::Behaviour {
 public:
  static constexpr const char* kTimeToNextKey = "TimeToNextFreeCoins";
  static constexpr double kWaitSeconds = 7200;

  engine::Ref<engine::Text> timer1Text, timer2Text;
  engine::Ref<engine::Image> timerSliderImage;
  engine::Ref<FreeCoinsWithTimer> freeCoins;
  bool isActivated = false;
  engine::DateTime timeToEnd;

  void Start() override;
  void Update() override;

  void Add2HoursToTimer();
  void OnTimerEnd();
};

}  // namespace Features::FreeCoinsWithTimer
