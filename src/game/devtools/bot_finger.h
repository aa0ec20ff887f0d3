#pragma once
// How the developer bots touch the screen: a tap at an object's centre, only when the tap would land
// on that object, as nothing would cover it for a player either.
#include "engine/game_object.h"

class BotFinger {
 public:
  static bool Tap(engine::GameObject* target, int pointerId);
  // Whether a tap at the object's centre reaches it.
  static bool Reachable(const engine::GameObject* target);
};
