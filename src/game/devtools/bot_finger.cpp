#include "game/devtools/bot_finger.h"

#include "engine/engine.h"
#include "engine/ui/event_system.h"

namespace {
// What a tap at the object's centre lands on, when that is the object or within it.
engine::GameObject* HitWithin(const engine::GameObject* target) {
  if (!target || !target->activeInHierarchy()) return nullptr;
  engine::GameObject* hit = engine::Engine::Current().eventSystem().Raycast(engine::CenterOf(target));
  return hit && (hit == target || hit->IsChildOf(target)) ? hit : nullptr;
}
}  // namespace

bool BotFinger::Reachable(const engine::GameObject* target) { return HitWithin(target) != nullptr; }

bool BotFinger::Tap(engine::GameObject* target, int pointerId) {
  engine::GameObject* hit = HitWithin(target);
  if (!hit) return false;
  engine::Engine::Current().eventSystem().TapOnHit(engine::CenterOf(target), hit, pointerId);
  return true;
}
