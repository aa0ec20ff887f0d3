/*
 * Each run turns all stars off, then starts them one by one at steps of 0.35 seconds.
 */
#include "game/services/rating/rate_me_stars.h"

#include "game/board/sound/sound_manager.h"

void RateMeStars::AnimationExecute() {
  // The sound plays on every other run: at counts 0, 2 and 4, not at 1 or 3.
  if (_playSoundCounter % 2 == 0) SoundManager::Play(Sounds::OpenRateMe);
  ++_playSoundCounter;
  // Starts left over from a run cut short would otherwise light stars of the new one out of turn.
  CancelInvoke("StartStar");
  for (const auto& star : starsAnimators)
    if (star) star->SetTrigger("Reset");
  for (size_t i = 0; i < starsAnimators.size(); ++i) {
    engine::Ref<engine::Animator> star = starsAnimators[i];
    // Star 0 has no delay and star 4 starts after 1.4 seconds. The reference is copied into the
    // callback and tested again when it fires.
    Invoke("StartStar", kStarInterval * static_cast<float>(i), [star] {
      if (star) star->SetTrigger("Start");
    });
  }
}
