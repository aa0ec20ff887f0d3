#pragma once
// The coins promised for a share, offered 5 s after the share sheet opened and paid through the
// reward fly.
#include "engine/component.h"
#include "engine/ui/ui.h"

class RewardEffect;

class ShareReward : public engine::Behaviour {
 public:
  static constexpr float kRewardPanelDelay = 5;

  engine::Ref<engine::GameObject> rewardPanel;
  engine::Ref<engine::Text> rewardText;
  engine::Ref<engine::GameObject> rewardCoin;
  engine::Ref<RewardEffect> rewardEffect;
  double shareReward = 0;

  void ShowRewardPanelWithDelay(double reward);
  void ShowRewardPanel();
  void OnClick_GetReward();
};
