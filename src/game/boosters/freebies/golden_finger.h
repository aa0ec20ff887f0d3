#pragma once
// The golden finger: a free period of automatic tapping, 300 s (1800 s for the long offer). Its end
// is stored at pause and quit, and a finger still running is restored at start and at resume.
#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/singleton_behaviour.h"
#include "engine/ui/ui.h"

class GoldenFinger : public engine::SingletonBehaviour<GoldenFinger> {
 public:
  static constexpr const char* kTimeToEndKey = "GoldenFingerTimeToEnd";
  static constexpr float kShortSeconds = 300, kLongSeconds = 1800;

  engine::Ref<engine::GameObject> StartPanel, EndPanel;
  engine::Ref<engine::Animator> StartPanelAnimator, EndPanelAnimator, StartTitleAnimator, EndTitleAnimator,
      IconStartAnimator, IconEndAnimator;
  engine::Ref<engine::GameObject> GoldenFingerOnClicker;
  engine::Ref<engine::Text> TimerText;
  bool ActivateFromPollfish = false;

  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void GiveGoldenFingerForFreeWithDelay();
  void OnClick_TryForFree();
  void EndGoldenFingerForFree();
  void OnClick_EndGoldenFinger();
  void OnClick_CloseEndPanel();
  bool IsForFreeActivated() const { return _forFreeActivated; }
  void SaveTimer() const;
  void LoadTimer();
  // The sticky-finger box was tapped: it leaves its cell and the start panel opens.
  void GiveGoldenFingerForFree();
  float Length() const { return ActivateFromPollfish ? kLongSeconds : kShortSeconds; }
  float SecondsLeft() const { return _timer; }

 private:
  void ShowRunning(bool on);
  static void ClearStoredEnd();

  bool _forFreeActivated = false;
  float _timer = 0;
};
