#pragma once
// The tutorial: its step record, which many rules of the board read while a new player is guided,
// and the guidance itself: a welcome, two weapons placed, a finger showing the drag, a merge made for
// the player who waits, and an animated panel whose Next ends it.
#include <array>
#include <cstdint>

#include "engine/singleton_behaviour.h"
#include "engine/ui/ui.h"
#include "game/board/tutorial/tutorial_step.h"

class Minion;
class MapSettings;
class UnlockCellForVideo;

class TutorialManager : public engine::SingletonBehaviour<TutorialManager> {
 public:
  static constexpr const char* kStepKey = "TutorialStep";
  // Seconds an early step waits for the player before the tutorial acts itself.
  static constexpr float kStepTimeout = 10;
  static constexpr float kActivateTopDelay = 2;
  static constexpr double kStartCoins = 150;
  static constexpr double kShopCoins = 655;
  static constexpr int kStepMessages = 7;

  int32_t currentStep = static_cast<int32_t>(TutorialStep::Welcome);

  // The step messages: 0 welcome, 2 and 3 the merge hints, 4 tap-to-drop, 5 open-the-shop,
  // 6 use-your-coins.
  std::array<engine::Ref<engine::GameObject>, kStepMessages> stepsGO;
  engine::Ref<engine::GameObject> UpgradesButtonGO;
  engine::Ref<engine::GameObject> TopUI;
  engine::Ref<engine::GameObject> MergeFinger;
  engine::Ref<UnlockCellForVideo> unlockCellForVideo;
  engine::Ref<MapSettings> mapSettings;
  float timer = 0;
  bool minionsWithTimerMerged = false;

  // Read at creation so that every rule sees the stored step from its first frame on.
  void Awake() override;
  void Start() override;
  void Update() override;

  bool IsFinished() const { return currentStep == static_cast<int32_t>(TutorialStep::Finished); }
  bool IsAt(TutorialStep step) const { return currentStep == static_cast<int32_t>(step); }
  // The test the rules make at the moment they act; false while no tutorial exists.
  static bool Finished() { return Existing() != nullptr && Existing()->IsFinished(); }

  // Writes the current step under its key; every transition calls it.
  void StoreStep() const;

  // What other features tell the tutorial.
  void OnSecondCrateUnlock();
  void OnDropCrateWithTaps();
  void OnMinionsMerged();
  void DisplayShopMessage();
  void OnClick_Shop();
  void OnMinionBuy();

  void OnClick_Next();
  void OnFirstCrateUnlock() {}
  void AnimationWasWatched();
  void DisplayShopMessageWithDelay();
  void ShowTapToDropMessageWithDelay();
  void ActivateTop();
  void PlayMergeFingerAnimation();
  void MergeMinionsWithTimer();
  void ActivateDragIfTimerWhileMergingEnds(Minion* m);
  void DisplayTutAnimationIfLoadedHighMinion();

 private:
  int32_t RestoredStep() const;
  void EnterStep(TutorialStep step);
  void ShowMessage(int message, bool on);
  // What the tutorial does itself once an early step has waited long enough.
  void ActOnTimeout();
  void StartAutomaticMerge();
  void StopMergeFinger();
  void ResumeStoredStep();
  // Past the early steps: the interface after a moment, the drop timer, a few coins to start with.
  void ResumeAdvancedTutorial();
  void ResumeFinishedTutorial();
  void ShowSimpleVersionInterface();
  void HideInterface();
  void StartDropTimer();
  void SetCoinsAtLeast(double coins);

  // The glide of the automatic merge starts once, however long the step goes on.
  bool automaticMergeStarted_ = false;
  std::array<engine::Ref<Minion>, 2> automaticMergePair_;
};
