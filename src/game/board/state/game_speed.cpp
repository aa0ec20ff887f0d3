/*
 * Combines the current holds on game speed into one time scale and one music pitch. Hold and
 * Release change the set by reason, and Apply then writes the result.
 */
#include "game/board/state/game_speed.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/time.h"

void GameSpeed::Awake() {
  if (Instance() != this) return;
  gameObject()->scene()->MarkPersistent(gameObject());
}

void GameSpeed::Update() {
  // A hold ends by itself once its owner is gone, so a destroyed object cannot leave the game
  // paused.
  if (std::erase_if(holds_, [](const auto& entry) { return !entry.second.owner; }) > 0) Apply(false);
}

void GameSpeed::Hold(SpeedReason why, engine::Behaviour* owner, SpeedEffect effect) {
  // A second hold for the same reason replaces the first.
  holds_[why] = Holding{owner, effect};
  Apply(true);
}

void GameSpeed::Release(SpeedReason why) {
  if (holds_.erase(why) > 0) Apply(false);
}

float GameSpeed::TimeScale() const {
  if (holds_.empty()) return 1;
  float scale = 0;
  for (const auto& [why, holding] : holds_) {
    // A pause beats everything; otherwise the fastest wins, so 0.5 and 2 give 2.
    if (holding.effect.timeScale == 0) return 0;
    scale = std::max(scale, holding.effect.timeScale);
  }
  return scale;
}

float GameSpeed::MusicPitch() const {
  const bool fast = std::any_of(holds_.begin(), holds_.end(), [](const auto& e) { return e.second.effect.fastMusic; });
  return fast ? kFastMusicPitch : 1;
}

void GameSpeed::Apply(bool started) {
  const float scale = TimeScale();
  // An ending gives no scale back over one set by hand since (a test, a developer): only a start does.
  if (started || engine::Time::timeScale() == written_) engine::Time::SetTimeScale(scale);
  written_ = scale;
  if (music) music->pitch = MusicPitch();
}
