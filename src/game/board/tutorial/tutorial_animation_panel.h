#pragma once
// The tutorial's animated panel: two weapons merge, then the result merges again, and Next ends the
// tutorial.
#include <array>

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/coroutine.h"
#include "engine/math.h"
#include "engine/object.h"

class TutorialAnimationPanel : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> AnimationPanel;
  engine::Ref<engine::Animator> PanelAnimator;
  engine::Ref<engine::GameObject> Minion1, Minion2, Minion3, Minion4, Minion5;
  engine::Ref<engine::GameObject> TextGO;
  engine::Ref<engine::GameObject> NextButton;
  engine::Ref<engine::GameObject> Fusion1, Fusion2;

  void Awake() override;

  void DisplayPanelExecute();
  engine::Routine DisplayPanelCoroutine();
  void OnClick_Next();
  engine::Routine OnClick_NextCoroutine();

 private:
  // Every picture back where the routine starts it, hidden.
  void ResetPictures();
  engine::Routine MergePictures(engine::Ref<engine::GameObject> left, engine::Ref<engine::GameObject> right,
                                engine::Ref<engine::GameObject> fusion);
  std::array<engine::Ref<engine::GameObject>, 9> Pictures() const;

  std::array<engine::Vec2, 9> homePositions_{};
};
