#pragma once
// "OUT OF MONEY?": when a purchase falls short, coins for a video, at most once a FrequencySec.
#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/ui/ui.h"

class RewardEffect;

class UpgradeForVideoIfNotEnoughCoins : public engine::Behaviour {
 public:
  bool FeatureEnabled = true;
  float FrequencySec = 60;
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Text> description;
  engine::Ref<engine::Text> rewardEffectText;
  engine::Ref<RewardEffect> rewardEffect;
  float timer = 0;
  bool readyToShow = true;
  double reward = 0;

  void Awake() override;
  void Update() override;
  void NotEnoughCoins(double notEnoughCoinsToUpgrade);
  void DisplayPanel(double notEnoughCoinsToUpgrade);
  void OnClick_WatchVideo();
  void OnVideoWatched();
  void OnCloseUpgradesPanel();
  bool IsPanelActive() const { return panel && panel->activeSelf(); }
};
