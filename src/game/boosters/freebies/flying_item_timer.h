#pragma once
// Every 40 real seconds the flying item sets off, once no panel is open and a video is ready.
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/object.h"

namespace Features::FlyingItem {

class Timer : public engine::Behaviour {
 public:
  static constexpr float kInitDelay = 3;
  static constexpr int32_t kAboveTier = 1;
  static constexpr float kRetrySeconds = 1;

  bool flying_item_enabled = true;
  float timer = 40;
  float currTimer = 0;
  bool timerStarted = false;
  engine::Ref<engine::GameObject> flyingItem;
  engine::Vec2 startPos;

  void Start() override;
  // Counts the wait; a player who reaches the tier during the run starts it then.
  void Update() override;

  void StartTimer();
  void SetTimer(float t) { timer = t; }
  void Activate();
  // The item is gone (tapped, flown off or without a video): the wait starts again.
  void Restart();

 private:
  void Init();
  bool TierReached() const;
  bool initDone_ = false;
  bool everStarted_ = false;
};

}  // namespace Features::FlyingItem
