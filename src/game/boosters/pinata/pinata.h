#pragma once
// The pinata event: at the storm interval a full-screen pinata breaks after seven taps and shows two
// cards, 10 X-coins and double game speed for 20 real seconds; a video doubles both. In the
// simplified version a pinata head first drops on the board and starts the event when tapped.
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/coroutine.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/ui/ui.h"

namespace Features {
class VideoNotAvailableBadge;
}

namespace Pinata {

class Timer;
class VideoWatchedEffect;

class Pinata : public engine::Behaviour {
 public:
  static constexpr int kTapsToBreak = 7;
  static constexpr float kGems = 10, kVideoGems = 20;
  static constexpr float kSpeedSeconds = 20, kVideoSpeedSeconds = 40;  // real seconds
  static constexpr float kTimeScale = 2;
  static constexpr float kSimpleCoinsSeconds = 300;
  static constexpr float kHeadRetrySeconds = 5;
  static constexpr float kHeadSeconds = 20;
  // Real seconds a head's video may take before it counts as not watched.
  static constexpr float kHeadVideoSeconds = 60;

  bool allowToStartEffect = false;
  bool canTap = false;
  int32_t tapCounter = 0;
  bool canCloseEffect = false;
  bool isActivated = false;
  float timer = 0;
  int32_t gameSessionsPinataCount = 0;

  engine::Ref<engine::GameObject> pinataParent, darkBackground, explosion, finger, tapToContinue,
      tapToContinueInvisibleBtn, closeButton, doublePinataParent, xCoinsIconVideoResult, xCoinsTextVideoResult;
  engine::Ref<engine::Animator> imageAnimator, pinataTextAnimator, tapTextAnimator, eventStartedAnimator;
  engine::Ref<engine::Image> pinataImage;
  std::vector<std::string> pinataSprites;  // by taps so far, 0 to 6
  std::vector<engine::Ref<engine::Animator>> confettiAnimators;
  engine::Ref<engine::GameObject> pinataParentRectTransform, rewardedVideoButtonRT;
  engine::Ref<engine::GameObject> card1, card2;
  std::string backCardSpr, xCoins10Spr, cardCoins, x2TimeSpr;
  engine::Ref<engine::Text> timerText;
  engine::Ref<Features::VideoNotAvailableBadge> videoNotAvailableBadge;
  engine::Ref<VideoWatchedEffect> videoWatchedEffect;
  engine::Ref<Timer> countdown;
  engine::Ref<engine::GameObject> pinataHeadTemplate, spawnedPinataHead;

  void Start() override;
  void Update() override;

  void StartEffect();
  void OnTap_Pinata();
  void ShowEffectObjects();
  void OnClick_TapToContinue();
  void OnCloseInterstitial();
  void HideObjects();
  void StartTimeSpeed(float period);
  void EndTimeSpeed();
  bool IsActivated() const { return isActivated; }
  void OnClick_WatchVideoToDoublePinata();
  void VideoWatched();
  void OnCloseVideoWatchedEffect();
  void HideObjectsAfterVideoWatching();
  void SetRVButtonSize(bool moreVisibleRVButton);
  void DropPinataHead();
  void OnClick_PinataHead();
  void OnPinataHeadVideoWatched();
  // The head left the board unused: the countdown starts again.
  void OnPinataHeadLost();

 private:
  // Nothing would cover the event or take its taps: no panel, no storm, no weapon held.
  static bool ScreenClear();
  // Shows the pinata at full size; false (nothing shown) when it is not the topmost target.
  bool ShowPinata();
  void HidePinata();
  engine::Routine RevealCards();
  engine::Routine GiveUpOnHeadVideo();
  void Break();
  void HitWithoutBreaking(int32_t tapsBefore);
  void Confetti();
  // Pays one of the two rewards; false when this event has already paid.
  bool TakeReward();

  bool rewardTaken_ = true;
  // An event that found the screen taken starts as soon as it is clear.
  bool showWhenClear_ = false;
  bool headVideoPending_ = false;
};

}  // namespace Pinata
