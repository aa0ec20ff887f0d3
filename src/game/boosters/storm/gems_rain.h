#pragma once
// The X-coins storm: a countdown bar on the game screen, then fifteen falling X-coins on a darkened
// screen, each worth one X-coin when tapped. The countdown runs on game time.
#include <string>

#include "engine/component.h"
#include "engine/coroutine.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/ui/ui.h"

namespace GemsRain {

class GemsRain : public engine::Behaviour {
 public:
  static constexpr float kSetTimerDelay = 0.5f;
  static constexpr int kGemsPerStorm = 15;
  static constexpr float kSpawnPeriod = 0.25f;
  static constexpr float kEndDelay = 1;
  static constexpr float kStartY = 500, kEndY = -500;
  static constexpr int kMinX = -190, kMaxX = 190;            // an int range: 189 is the last x
  static constexpr int kShortestFall = 5, kLongestFall = 8;  // 5, 6 or 7 s

  float timer = 30;
  float currTimer = 0;
  bool rainActivated = false;
  engine::Ref<engine::Text> timerText;
  engine::Ref<engine::Image> sliderImg;
  engine::Ref<engine::GameObject> darkBackground;
  engine::Ref<engine::GameObject> gemTemplate;
  engine::Ref<engine::GameObject> canvasTransform;

  void Start() override;
  void Update() override;

  void SetTimer();
  static std::string TimeFormatFromFloat(float value);
  engine::Routine StartRain();

 private:
  void SpawnGem();
};

}  // namespace GemsRain
