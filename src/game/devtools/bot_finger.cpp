#include "game/devtools/bot_finger.h"

#include "engine/engine.h"
#include "engine/ui/event_system.h"

bool BotFinger::Reachable(const engine::GameObject* target) {
  if (!target || !target->activeInHierarchy()) return false;
  const engine::GameObject* hit = engine::Engine::Current().eventSystem().Raycast(engine::CenterOf(target));
  return hit && (hit == target || hit->IsChildOf(target));
}

bool BotFinger::Tap(engine::GameObject* target, int pointerId) {
  if (!Reachable(target)) return false;
  engine::Engine::Current().eventSystem().Tap(engine::CenterOf(target), pointerId);
  return true;
}
