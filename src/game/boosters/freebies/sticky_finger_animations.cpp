/*
 * Runs one endless routine from each enabling: a pass waits a second, zeroes the fill, plays a
 * countdown with a click per tick, then drops the crate and clears the display. Widgets are tested
 * before use, so an unset one just goes missing from the show.
 */
#include "game/boosters/freebies/sticky_finger_animations.h"

#include <string>

#include "game/board/sound/sound_manager.h"

void StickyFingerAnimations::OnEnable() { StartCoroutine(Loop()); }

engine::Routine StickyFingerAnimations::Loop() {
  // Routines stop when the object is hidden, so the loop runs exactly while it is shown.
  while (true) {
    co_await engine::WaitRealtime(1);
    if (FingerAnimator) FingerAnimator->SetTrigger("Start");
    if (TapGO) TapGO->SetActive(true);
    if (ClickerImg) ClickerImg->fillAmount = 0;
    for (int tick = 0; tick < kTicks; ++tick) {
      // Counts down from kTicks - 1: tick 0 shows 10 and tick 10 shows 0.
      if (TimerText) TimerText->text = std::to_string(kTicks - 1 - tick);
      if (ClickerImg) ClickerImg->fillAmount += 0.1f;
      if (BoxAnimator) BoxAnimator->SetTrigger("Start");
      SoundManager::Play(Sounds::Clicker);
      co_await engine::WaitRealtime(kTickSeconds);
    }
    if (BoxAnimator) BoxAnimator->SetTrigger("Stop");
    if (ClickerImg) ClickerImg->fillAmount = 0;
    SoundManager::Play(Sounds::DropBox);
    if (TapGO) TapGO->SetActive(false);
    if (TimerText) TimerText->text = "";
    co_await engine::WaitRealtime(0.4);
  }
}
