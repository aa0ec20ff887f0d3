/*
 * Plays a scripted picture sequence in which two pairs merge one after the other, then waits for a
 * tap that hands control back to the tutorial. One coroutine paces it with fixed waits, showing
 * and hiding objects and firing animator triggers, and awaits a nested coroutine for each merge.
 * The tap starts a second coroutine, which closes the panel before it reports to TutorialManager.
 * The waits have to agree with the clip lengths in tutorial_view.cpp.
 */
#include "game/board/tutorial/tutorial_animation_panel.h"

#include "engine/game_object.h"
#include "engine/tween.h"
#include "game/board/hud/ui_manager.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/tutorial/tutorial_manager.h"

namespace {
constexpr float kFlashSeconds = 0.3f;

void Trigger(const engine::Ref<engine::GameObject>& o, const char* trigger) {
  if (!o) return;
  if (auto* animator = o->GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}
}  // namespace

// The order is the index into homePositions_, so Awake and ResetPictures must both go through this
// list. An unset picture is skipped in both, and its entry is never read.
std::array<engine::Ref<engine::GameObject>, 9> TutorialAnimationPanel::Pictures() const {
  return {Minion1, Minion2, Minion3, Minion4, Minion5, Fusion1, Fusion2, TextGO, NextButton};
}

void TutorialAnimationPanel::Awake() {
  const auto pictures = Pictures();
  for (size_t i = 0; i < pictures.size(); ++i)
    if (pictures[i]) homePositions_[i] = pictures[i]->transform().anchoredPosition;
}

void TutorialAnimationPanel::ResetPictures() {
  const auto pictures = Pictures();
  for (size_t i = 0; i < pictures.size(); ++i) {
    if (!pictures[i]) continue;
    // A tween still running would go on moving the picture after it has been put back, so it is
    // killed first.
    engine::DOKill(pictures[i].get());
    pictures[i]->transform().anchoredPosition = homePositions_[i];
    pictures[i]->SetActive(false);
  }
}

void TutorialAnimationPanel::DisplayPanelExecute() { StartCoroutine(DisplayPanelCoroutine()); }

engine::Routine TutorialAnimationPanel::DisplayPanelCoroutine() {
  ResetPictures();
  co_await engine::Wait(1);
  // Never stacked with another panel, such as a reward that arrived meanwhile.
  co_await engine::WaitUntil([] {
    const UIManager* ui = UIManager::Instance();
    // Without a UIManager the wait ends at once instead of holding the panel back forever.
    return !ui || ui->AllPanelsClosed();
  });
  Show(AnimationPanel);
  if (PanelAnimator) PanelAnimator->SetTrigger("Open");
  SoundManager::Play(Sounds::OpenPanel);
  co_await engine::Wait(0.5);

  Show(Minion1);
  SoundManager::Play(Sounds::PutMinionIntoCell);
  co_await engine::Wait(0.5);
  Show(Minion2);
  SoundManager::Play(Sounds::PutMinionIntoCell);
  co_await engine::Wait(0.5);

  engine::Routine firstMerge = MergePictures(Minion1, Minion2, Fusion1);
  co_await std::move(firstMerge);
  Show(Minion3);
  SoundManager::Play(Sounds::GotNewMinion);
  // The flash gives way to the weapon it made.
  co_await engine::Wait(kFlashSeconds);
  Show(Fusion1, false);
  // The rest of one second: 0.3 s with the flash and 0.7 s without it before Minion3 moves on.
  co_await engine::Wait(1 - kFlashSeconds);

  Trigger(Minion3, "MoveLeftBottom");
  co_await engine::Wait(0.5);
  Show(Minion4);
  SoundManager::Play(Sounds::PutMinionIntoCell);
  co_await engine::Wait(0.5);

  engine::Routine secondMerge = MergePictures(Minion3, Minion4, Fusion2);
  co_await std::move(secondMerge);
  Show(Minion5);
  Show(TextGO);
  Show(NextButton);
  SoundManager::Play(Sounds::GotNewMinion);
  co_await engine::Wait(kFlashSeconds);
  Show(Fusion2, false);
}

// Two pictures slide into each other and flash into the merged one.
engine::Routine TutorialAnimationPanel::MergePictures(engine::Ref<engine::GameObject> left,
                                                      engine::Ref<engine::GameObject> right,
                                                      engine::Ref<engine::GameObject> fusion) {
  Trigger(left, "MoveRight");
  Trigger(right, "MoveLeft");
  co_await engine::Wait(0.25);
  SoundManager::Play(Sounds::Swipe);
  // The two quarter-second waits add up to the 0.5 s slide of the picture clips, so both pictures
  // are hidden as they meet. The fusion flash is left visible; the caller hides it.
  co_await engine::Wait(0.25);
  Show(left, false);
  Show(right, false);
  Show(fusion);
  co_await engine::Wait(0.25);
}

void TutorialAnimationPanel::OnClick_Next() { StartCoroutine(OnClick_NextCoroutine()); }

engine::Routine TutorialAnimationPanel::OnClick_NextCoroutine() {
  // One tap closes the panel; a second one while it closes would finish the tutorial twice.
  Show(NextButton, false);
  SoundManager::Play(Sounds::ClosePanel);
  if (PanelAnimator) PanelAnimator->SetTrigger("Close");
  // Outlasts the 0.4 s closing clip, so the panel is switched off after it has shrunk.
  co_await engine::Wait(0.5);
  Show(AnimationPanel, false);
  if (auto* tutorial = TutorialManager::Instance()) tutorial->AnimationWasWatched();
}
