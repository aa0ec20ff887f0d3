#pragma once
// Free coins every two hours of wall-clock time: a button on the main screen opens a panel that pays
// 180 seconds of production.
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/ui/ui.h"

namespace Features::FreeCoinsWithTimer {

class Timer;

class FreeCoinsWithTimer : public engine::Behaviour {
 public:
  static constexpr const char* kClaimedOnceKey = "UserGotFreeCoinsAtLeastOnce";
  static constexpr float kInitDelay = 3;
  static constexpr int32_t kAboveTier = 6;
  static constexpr double kProductionSeconds = 180;

  engine::Ref<engine::GameObject> button, panel, claimButton, rewardCoin;
  engine::Ref<engine::Text> rewardText, rewardOnSceneText;
  engine::Ref<engine::GameObject> freeBadge;  // holds rewardOnSceneText; shown while the coins are free
  engine::Ref<Timer> timer;
  bool isAvailable = false;
  double reward = 0;

  void Start() override;
  // A player who reaches the tier during the run gets the button then, not at the next start.
  void Update() override;

  void DisplayButton();
  void OnClick_OpenPanel();
  void OnClick_ClosePanel();
  void OnTimerEnded();
  void OnClick_GetReward();

 private:
  void Init();
  void ShowFree();
  bool TierReached() const;
  bool initDone_ = false;
};

}  // namespace Features::FreeCoinsWithTimer
