#pragma once
// The daily reward button: opens the panel on the current state of the days.
#include "engine/animator.h"
#include "engine/component.h"
#include "engine/object.h"

namespace DailyReward {

class DailyReward;

class OpenDailyReward : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> dailyRewardPanel;
  engine::Ref<engine::Animator> dailyRewardPanelAnimator;
  engine::Ref<DailyReward> dailyReward;

  void OnClick_OpenPanel();
  void OnClick_ClosePanel();
};

}  // namespace DailyReward
