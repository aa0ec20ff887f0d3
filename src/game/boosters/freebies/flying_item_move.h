#pragma once
// The flying item's path: one quadratic Bezier leg between each two waypoints, bending 600 units
// left on even legs and right on odd ones, at a share of a leg per real second.
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"

namespace Features::FlyingItem {

class Timer;

class Move : public engine::Behaviour {
 public:
  static constexpr float kBend = 600;
  static constexpr float kArrivedDistance = 0.2f;

  float speed = 0.42f;
  std::vector<engine::Vec2> waypoints;
  engine::Ref<Timer> timer;
  int32_t currentWaypoint = 0;
  float count = 0;
  engine::Vec2 startPoint, middlePoint, endPoint;

  void OnEnable() override;
  void Update() override;
  void SetSpeed(float s) { speed = s; }

  // The control point of leg `leg` from `from` to `to`.
  static engine::Vec2 ControlPoint(int32_t leg, engine::Vec2 from, engine::Vec2 to);
  static engine::Vec2 Bezier(engine::Vec2 a, engine::Vec2 control, engine::Vec2 b, float t);

 private:
  void BeginLeg();
};

}  // namespace Features::FlyingItem
