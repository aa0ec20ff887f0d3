/*
 * Flies the item along its waypoints, then hides it and restarts the timer. OnEnable rewinds to
 * the first waypoint, BeginLeg fixes the three points of the current leg's curve, and Update moves
 * count from 0 to 1 along it. Since OnEnable does the rewinding, activating the object is what
 * replays the path.
 */
#include "game/boosters/freebies/flying_item_move.h"

#include <algorithm>
#include <cmath>

#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "game/boosters/freebies/flying_item_timer.h"

namespace Features::FlyingItem {

engine::Vec2 Move::ControlPoint(int32_t leg, engine::Vec2 from, engine::Vec2 to) {
  const engine::Vec2 mid{(from.x + to.x) / 2, (from.y + to.y) / 2};
  // Leg 0 from (0, 700) to (0, 260) gets the control point (-600, 480); the curve itself swings
  // half as far, to x = -300 at t = 0.5.
  return {mid.x + (leg % 2 == 0 ? -kBend : kBend), mid.y};
}

engine::Vec2 Move::Bezier(engine::Vec2 a, engine::Vec2 control, engine::Vec2 b, float t) {
  const float u = 1 - t;
  return {u * u * a.x + 2 * u * t * control.x + t * t * b.x, u * u * a.y + 2 * u * t * control.y + t * t * b.y};
}

void Move::OnEnable() {
  currentWaypoint = 0;
  if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger("Start");
  if (waypoints.empty()) return;
  transform().anchoredPosition = waypoints.front();
  BeginLeg();
}

void Move::BeginLeg() {
  count = 0;
  const auto i = static_cast<size_t>(currentWaypoint);
  if (i + 1 >= waypoints.size()) return;
  startPoint = waypoints[i];
  endPoint = waypoints[i + 1];
  middlePoint = ControlPoint(currentWaypoint, startPoint, endPoint);
}

void Move::Update() {
  if (static_cast<size_t>(currentWaypoint) + 1 >= waypoints.size()) return;
  // The clamp at 1 makes the last step land on endPoint itself, so the distance test below passes
  // even after a long frame.
  count = std::min(1.f, count + speed * engine::Time::unscaledDeltaTime());
  const engine::Vec2 at = Bezier(startPoint, middlePoint, endPoint, count);
  transform().anchoredPosition = at;
  if (std::hypot(at.x - endPoint.x, at.y - endPoint.y) > kArrivedDistance) return;
  ++currentWaypoint;
  if (static_cast<size_t>(currentWaypoint) + 1 < waypoints.size()) {
    BeginLeg();
    return;
  }
  currentWaypoint = 0;
  gameObject()->SetActive(false);
  if (timer) timer->Restart();
}

}  // namespace Features::FlyingItem
