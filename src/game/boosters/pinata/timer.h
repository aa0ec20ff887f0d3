#pragma once
// The countdown to the next pinata, on game time; it waits, run out, until the event's double speed
// has ended.
#include <string>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/ui.h"

namespace Pinata {

class Pinata;

class Timer : public engine::Behaviour {
 public:
  static constexpr float kSetTimerDelay = 0.5f;
  static constexpr float kBlinkPeriod = 0.25f;

  float timer = 300;
  float currTimer = 0;
  bool effectActivated = false;
  bool botStoppingTimer = false;
  engine::Ref<engine::Text> timerText;
  engine::Ref<engine::Image> sliderImg;
  engine::Color greenSliderColor = engine::Color::Rgb(70, 190, 60);
  engine::Ref<Pinata> pinata;

  void Start() override;
  void Update() override;

  void SetTimer();
  void StartBlinking();
  void ResetTimer();
  void SetRandomColor();
  static std::string TimeFormatFromFloat(float value);
  void StopTimerFromBot() { botStoppingTimer = true; }
  void StartTimerFromBot() { botStoppingTimer = false; }
};

}  // namespace Pinata
