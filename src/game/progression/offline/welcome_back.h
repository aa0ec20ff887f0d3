#pragma once
// The return of the player: the time away is kept at every pause and quit; on the way back the
// empty cells are filled and a panel pays a share of what the board produced meanwhile.
#include <cstdint>

#include "engine/animator.h"
#include "engine/singleton_behaviour.h"
#include "engine/ui/ui.h"

class RewardEffect;
class WelcomeBackABTestEarnings;
namespace Features {
class VideoNotAvailableBadge;
}

class WelcomeBack : public engine::SingletonBehaviour<WelcomeBack> {
 public:
  static constexpr const char* kQuitTimeKey = "QuitTime";
  static constexpr float kLoadDelay = 3.5f;
  static constexpr float kFillGuardSeconds = 3;
  static constexpr float kCloseButtonDelay = 1;

  // The amount of the latest DisplayPanel call, already multiplied once the video has been
  // watched.
  double earnedCoins = 0;
  int32_t coinsMultiplier = 3;
  // True for kFillGuardSeconds after a fill; ResetFillEmptyCellsFlag ends the guard.
  bool emptyCellsFilled = false;

  engine::Ref<engine::GameObject> Panel, DoubledPanel, CloseButton;
  engine::Ref<engine::Text> TimePeriodText, AdBoostTimeText;
  engine::Ref<engine::Text> CoinsAmountText, RewardEffectEarnedAmountText;
  engine::Ref<engine::Text> TripleCoinsAmountText, RewardEffectTripleAmountText;
  engine::Ref<engine::Text> DoubleTripleText2;
  engine::Ref<RewardEffect> rewardEffect, tripleRewardEffect;
  engine::Ref<Features::VideoNotAvailableBadge> VideoNotAvailableBadge;
  engine::Ref<WelcomeBackABTestEarnings> abTest;

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void SaveQuitTime();
  void LoadWithDelay();
  void FillEmptyCells();
  void ResetFillEmptyCellsFlag() { emptyCellsFilled = false; }
  void DisplayPanel(int32_t welcomeBackTimeSec, int32_t doubleProdTimeSec);
  double WeaponProduceCPS() const;

  void OnClick_Double();
  void OnClick_PlayCoinEffect();
  void OnClick_PlayTripleCoinEffect();
  void OnVideoWatched();

  // A panel under an inactive parent also counts as not shown, and its collect click then does
  // nothing.
  bool PanelShown() const { return Panel && Panel->activeInHierarchy(); }
  bool DoubledPanelShown() const { return DoubledPanel && DoubledPanel->activeInHierarchy(); }

 private:
  void ScheduleLoad();
  void ShowCloseButton();
};
