#pragma once
// The two animations of rewards: an icon flying to a counter, and a counter's text counting up.
#include <functional>

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/ui/ui.h"

class GameAnims {
 public:
  // A copy of `templateObject` appears under `parent` at local position `startPos`, grows, flies to
  // `endPos` in `time` seconds, shrinks, punches the counter `gemBar`, is destroyed, and `callback` runs.
  static void moveLabelAnimation(const engine::GameObject& templateObject, engine::GameObject* parent,
                                 engine::GameObject* gemBar, engine::Vec2 startPos, engine::Vec2 endPos, float time,
                                 std::function<void()> callback);
  // Counts the text up from oldValue to newValue in steps of this frame's duration, through the
  // fraction lerpEndValue, then shows newValue and runs `callback`. `roundValue` has no effect.
  static void lerpTextLabel(engine::Text* textLabel, double oldValue, double newValue, bool roundValue,
                            std::function<void()> callback, float lerpEndValue);
  static double lerp(double a, double b, double f) { return a + (b - a) * f; }

  // The smallest step of a count-up: a frame of no game time (time stopped) would never end it.
  static constexpr float kMinCountStep = 1.f / 240.f;
};
