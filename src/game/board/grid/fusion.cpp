/*
 * Punches its object's scale on start and destroys the object when that half second is over.
 */
#include "game/board/grid/fusion.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/tween.h"

void Fusion::Start() {
  engine::DOPunchScale(gameObject(), {0.3f, 0.3f}, kDuration, 4);
  Invoke("RemoveEffect", kDuration, [this] { RemoveEffect(); });
}

void Fusion::RemoveEffect() { engine::Destroy(gameObject()); }
